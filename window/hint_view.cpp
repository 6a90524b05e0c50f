// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shown hint list: its entries and its highlight.

#include "hint_view.h"

#include <numeric>

#include "qt_text.h"

HintView::HintView(QWidget* parent) : QListWidget(parent) {}

// Passes every index to showRows, so three entries give rows 0, 1, 2.
void HintView::showEntries(const std::vector<std::string>& entries, std::optional<int> selected) {
    std::vector<int> rows(entries.size());
    std::iota(rows.begin(), rows.end(), 0);
    showRows(entries, rows, selected);
}

void HintView::showRows(const std::vector<std::string>& entries, const std::vector<int>& rows,
                        std::optional<int> selected) {
    // Surplus rows go first, from the end, so the indexes below stay valid; takeItem hands over
    // ownership, hence the delete.
    while (count() > static_cast<int>(entries.size()))
        delete takeItem(count() - 1);
    QStringList added; // inserted together: one change for the view, not one per row
    // With 3 rows shown, 5 entries and rows 1, 3, 4, row 1 is rewritten and 3 and 4 are appended.
    // A skipped new row would shift the later ones.
    for (int row : rows) {
        const QString text = qText(entries.at(static_cast<size_t>(row)));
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
    // With focus, the current entry must move too, or the arrow keys would start from the old row.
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
    // Runs before the base handler, which picks a current entry itself if there is none.
    const int row = highlightedRow();
    if (row >= 0 && row != currentRow())
        setCurrentIndex(model()->index(row, 0));
    QListWidget::focusInEvent(event);
}
