#pragma once

#include <QScrollArea>

class QLabel;

// The rules at the bottom of the window: read-only text on a text box's white ground, with a
// vertical scroll bar. A label in a scroll area rather than a text editor, which would cost
// more start-up memory than all the other controls together for text nobody edits.
class RulesBox : public QScrollArea {
public:
    RulesBox(const QString& text, QWidget* parent);
    QString text() const;

private:
    QLabel* label_;
};
