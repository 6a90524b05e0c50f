// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hint_view.h"

HintView::HintView(QWidget* parent) : QListWidget(parent) {}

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
