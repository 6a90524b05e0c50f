// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shown hint list: its entries and its highlight.

#include "hint_view.h"

#include "qt_text.h"

HintView::HintView(QWidget* parent) : QListWidget(parent) {}

void HintView::showEntries(const std::vector<std::string>& entries, std::optional<int> selected) {
    const int rows = static_cast<int>(entries.size());
    while (count() > rows)
        delete takeItem(count() - 1);
    QStringList added; // inserted together: one change for the view, not one per row
    for (int row = 0; row < rows; ++row) {
        const QString text = qText(entries[static_cast<size_t>(row)]);
        if (row < count())
            item(row)->setText(text); // unchanged text notifies nobody
        else
            added.append(text);
    }
    addItems(added);
    if (selected)
        highlight(*selected);
    else
        selectionModel()->clearSelection();
}

void HintView::highlight(int row) {
    const QModelIndex index = model()->index(row, 0);
    if (hasFocus())
        setCurrentIndex(index);
    else
        selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

int HintView::highlightedRow() const {
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void HintView::focusInEvent(QFocusEvent* event) {
    const int row = highlightedRow();
    if (row >= 0 && row != currentRow())
        setCurrentIndex(model()->index(row, 0));
    QListWidget::focusInEvent(event);
}
