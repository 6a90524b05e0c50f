// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules box's text interface: lines as drawn, paragraphs as written.

#include "accessible_rules_box.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

AccessibleRulesBox::AccessibleRulesBox(QWidget* box) : AccessibleTextBox(box) {}

QPlainTextEdit* AccessibleRulesBox::box() const {
    return static_cast<QPlainTextEdit*>(widget());
}

QAccessible::State AccessibleRulesBox::state() const {
    QAccessible::State state = AccessibleTextBox::state();
    state.multiLine = true;
    return state;
}

QString AccessibleRulesBox::content() const {
    return box()->toPlainText();
}

// The document counts the separator after its last paragraph too, which the text has not.
int AccessibleRulesBox::characterCount() const {
    return box()->document()->characterCount() - 1;
}

QTextCursor AccessibleRulesBox::cursorAt(int offset) const {
    QTextCursor cursor(box()->document());
    cursor.setPosition(clamped(offset));
    return cursor;
}

// A paragraph ends with the line break after it, as the caret sees it.
AccessibleTextBox::Piece AccessibleRulesBox::paragraphAround(int offset) const {
    const QTextBlock block = box()->document()->findBlock(offset);
    const int end = block.position() + block.length();
    return {block.position(), block.next().isValid() ? end : end - 1};
}

// A line as it is drawn in the box; a paragraph not laid out yet counts as one line.
AccessibleTextBox::Piece AccessibleRulesBox::lineAround(int offset) const {
    const Piece paragraph = paragraphAround(offset);
    const QTextBlock block = box()->document()->findBlock(offset);
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return paragraph;
    const QTextLine line = layout->lineForTextPosition(offset - block.position());
    if (!line.isValid())
        return paragraph;
    const int start = block.position() + line.textStart();
    const bool last = line.lineNumber() == layout->lineCount() - 1;
    return {start, last ? paragraph.end : start + line.textLength()};
}

int AccessibleRulesBox::caret() const {
    return box()->textCursor().position();
}

AccessibleTextBox::Piece AccessibleRulesBox::selected() const {
    const QTextCursor cursor = box()->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

void AccessibleRulesBox::select(int anchor, int caret) {
    QTextCursor cursor = cursorAt(anchor);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    box()->setTextCursor(cursor);
}

QRect AccessibleRulesBox::characterRect(int offset) const {
    if (offset < 0 || offset >= characterCount())
        return {};
    QRect rect = box()->cursorRect(cursorAt(offset));
    rect.setRight(box()->cursorRect(cursorAt(offset + 1)).left());
    if (rect.width() <= 0) // the last character of a line
        rect.setWidth(box()->fontMetrics().averageCharWidth());
    return QRect(box()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int AccessibleRulesBox::offsetAtPoint(const QPoint& point) const {
    const QPoint local = box()->viewport()->mapFromGlobal(point);
    if (!box()->viewport()->rect().contains(local))
        return -1;
    return box()->cursorForPosition(local).position();
}

// Scrolls by whole lines, as the box's scroll bar counts them, until the start of the part is
// in view; the caret stays where it is.
void AccessibleRulesBox::scrollToSubstring(int startIndex, int) {
    const QRect view = box()->viewport()->rect();
    QScrollBar* bar = box()->verticalScrollBar();
    for (int step = 0; step <= bar->maximum(); ++step) {
        const QRect at = box()->cursorRect(cursorAt(startIndex));
        if (at.top() < view.top() && bar->value() > bar->minimum())
            bar->setValue(bar->value() - 1);
        else if (at.bottom() > view.bottom() && bar->value() < bar->maximum())
            bar->setValue(bar->value() + 1);
        else
            return;
    }
}
