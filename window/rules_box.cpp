/*
 * Wraps a label in a scroll area so that long text breaks at the window's width and scrolls only
 * vertically.
 */
#include "rules_box.h"

#include <QLabel>

RulesBox::RulesBox(const QString& text, QWidget* parent)
    : QScrollArea(parent), label_(new QLabel(text)) {
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setMargin(2);
    label_->setBackgroundRole(QPalette::Base);
    label_->setAutoFillBackground(true);
    // The scroll area takes ownership of the label, which was created without a parent.
    setWidget(label_);
    // Keeps the label as wide as the viewport, so its text wraps there.
    setWidgetResizable(true);
    setBackgroundRole(QPalette::Base);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus); // so the keyboard can scroll it
}

QString RulesBox::text() const {
    return label_->text();
}
