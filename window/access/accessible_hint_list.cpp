// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology sees of the hint list: a list and its entries.

#include "accessible_hint_list.h"

#include <QListWidget>
#include <QWidget>

// Answers questions about the list by asking the QListWidget each time, so only the entry
// interfaces themselves are kept. A client reaches an entry through child() or childAt(), and both
// end in child(), which makes and registers the entry on first use. The entry reaches its list
// through a guarded pointer and its parent through the toolkit's lookup. It can outlast its row or
// the widget, so it checks both before touching an item.
AccessibleHintList::AccessibleHintList(QWidget* list)
    : QAccessibleWidget(list, QAccessible::List) {}

// Entries have no QObject whose end would clear them from the toolkit's registry, so they are
// removed here by id; 0 marks a row that was not asked for.
AccessibleHintList::~AccessibleHintList() {
    for (const QAccessible::Id id : entries_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

QListWidget* AccessibleHintList::list() const {
    return qobject_cast<QListWidget*>(widget());
}

int AccessibleHintList::childCount() const {
    return list() ? list()->count() : 0;
}

QAccessibleInterface* AccessibleHintList::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    const auto row = static_cast<size_t>(index);
    // Slots are indexed by row: asking for row 5 first makes six of them, five still 0.
    if (row >= entries_.size())
        entries_.resize(row + 1, 0);
    if (entries_[row] == 0)
        entries_[row] =
            QAccessible::registerAccessibleInterface(new AccessibleHintEntry(list(), index));
    return QAccessible::accessibleInterface(entries_[row]);
}

int AccessibleHintList::indexOfChild(const QAccessibleInterface* child) const {
    // The role and parent checks must come before the cast, which is valid only for entries made
    // by child().
    if (!child || child->role() != QAccessible::ListItem || child->parent() != this)
        return -1;
    const int row = static_cast<const AccessibleHintEntry*>(child)->row();
    return row < childCount() ? row : -1;
}

QAccessibleInterface* AccessibleHintList::childAt(int x, int y) const {
    QListWidget* shown = list();
    if (!shown)
        return nullptr;
    // itemAt() expects viewport coordinates, which differ from the list's own by its frame.
    const QPoint point = shown->viewport()->mapFromGlobal(QPoint(x, y));
    const QListWidgetItem* item = shown->itemAt(point);
    return item ? child(shown->row(item)) : nullptr;
}

// The row is fixed, so an entry stands for a place: if the list is refilled, it reads the new text
// there.
AccessibleHintEntry::AccessibleHintEntry(QListWidget* list, int row) : list_(list), row_(row) {}

bool AccessibleHintEntry::isValid() const {
    return list_ && row_ < list_->count();
}

QObject* AccessibleHintEntry::object() const {
    return nullptr;
}

QWindow* AccessibleHintEntry::window() const {
    return list_ ? list_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleHintEntry::parent() const {
    return list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
}

QAccessibleInterface* AccessibleHintEntry::child(int) const {
    return nullptr;
}

int AccessibleHintEntry::childCount() const {
    return 0;
}

int AccessibleHintEntry::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QAccessibleInterface* AccessibleHintEntry::childAt(int, int) const {
    return nullptr;
}

QString AccessibleHintEntry::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !isValid())
        return {};
    return list_->item(row_)->text();
}

// The entries are the game's to write.
void AccessibleHintEntry::setText(QAccessible::Text, const QString&) {}

QRect AccessibleHintEntry::rect() const {
    if (!isValid())
        return {};
    const QRect shown = list_->visualItemRect(list_->item(row_));
    return QRect(list_->viewport()->mapToGlobal(shown.topLeft()), shown.size());
}

QAccessible::Role AccessibleHintEntry::role() const {
    return QAccessible::ListItem;
}

QAccessible::State AccessibleHintEntry::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const QListWidgetItem* item = list_->item(row_);
    state.selectable = true;
    state.focusable = true;
    state.selected = item->isSelected();
    state.focused = list_->hasFocus() && list_->currentRow() == row_;
    const QRect shown = list_->visualItemRect(item);
    state.invisible = !list_->isVisible();
    // Touching the viewport is enough: an entry half scrolled out still counts as on screen, while
    // a hidden list puts every entry off screen.
    state.offscreen = state.invisible || !list_->viewport()->rect().intersects(shown);
    return state;
}
