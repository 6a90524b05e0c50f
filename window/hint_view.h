// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListWidget>

#include <optional>
#include <string>
#include <vector>

// The shown hint list. Its highlight follows the question on screen by selection alone while
// the list has no focus: moving the list's current entry would also move the screen reader's
// attention onto the list after every answer. The current entry catches up when the list
// takes the focus.
class HintView : public QListWidget {
    Q_OBJECT

public:
    explicit HintView(QWidget* parent);

    // Shows entries, highlighting row selected (in [0, entries.size())) or none. Rows that keep
    // their text are left alone, so a new game that reorders the list changes texts, not rows.
    void showEntries(const std::vector<std::string>& entries, std::optional<int> selected);
    // The same for a list the view already shows but for the texts of rows (in ascending
    // order), which also names every row past the view's last.
    void showRows(const std::vector<std::string>& entries, const std::vector<int>& rows,
                  std::optional<int> selected);
    // row lies in [0, count()).
    void highlight(int row);
    // The highlighted row, or -1 while none is.
    int highlightedRow() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
};
