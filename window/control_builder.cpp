// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window and its controls, built from the layout table.

#include "control_builder.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstdint>

#include "answer_button.h"
#include "colour_button.h"
#include "game_font.h"
#include "game_palette.h"
#include "hint_view.h"
#include "icons/window_icon_pixels.h"
#include "number_box.h"
#include "qt_text.h"
#include "question_frame.h"
#include "rules_text.h"

namespace {

// Fills the widget's own background role (Window for labels, Button for buttons).
void paintBackground(QWidget& widget, std::uint32_t bgr) {
    QPalette palette = widget.palette();
    palette.setColor(widget.backgroundRole(), fromBgr(bgr));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// A control's documented name: "Frame1", or "Label1(3)" for a member of a control array.
QString controlName(const layout::Control& control) {
    return control.index < 0 ? qText(control.name)
                             : QStringLiteral("%1(%2)").arg(qText(control.name)).arg(control.index);
}

QRect geometryOf(const layout::Control& control) {
    const layout::PixelRect r = layout::pixelsOf(control);
    return QRect(r.x, r.y, r.width, r.height);
}

// Compiled in as ready pixels: decoding an image format at start would cost more than the
// whole icon is worth. Task bars and window lists pick the size they show.
QIcon windowIcon() {
    QIcon icon;
    for (const auto& [size, pixels] : {std::pair(16, kWindowIcon16), std::pair(32, kWindowIcon32),
                                       std::pair(48, kWindowIcon48)}) {
        const QImage image(reinterpret_cast<const uchar*>(pixels), size, size,
                           QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QPlainTextEdit* makeRulesBox(QWidget& container, const QRect& geometry) {
    auto* box = new QPlainTextEdit(&container);
    // Sized and styled before the text goes in, so the text is laid out once, at its width.
    box->setGeometry(geometry);
    box->setReadOnly(true);
    // Read-only text still takes a caret, so the keyboard can select and copy and a screen
    // reader can read it line by line.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QString rules = qText(kRulesText);
    rules.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (rules.endsWith(u'\n'))
        rules.chop(1);
    box->setPlainText(rules);
    return box;
}

} // namespace

ControlBuilder::ControlBuilder(QWidget& window) : window_(window) {}

FormControls ControlBuilder::buildControls() {
    window_.setWindowTitle(qText(layout::kCaption));
    window_.setAccessibleName(qText(layout::kAccessibleName));
    window_.setWindowIcon(windowIcon());
    window_.setFixedSize(layout::toPixels(layout::kClientWidth),
                         layout::toPixels(layout::kClientHeight));
    window_.setPalette(gamePalette());
    paintBackground(window_, layout::kWindowColour);
    window_.setFont(gameFont());

    FormControls built;
    for (const layout::Control& control : layout::kControls) {
        if (control.kind == layout::Kind::ListBox)
            continue;
        QWidget& container = control.container == layout::Container::Frame1
                                 ? *static_cast<QWidget*>(built.questionFrame)
                                 : window_;
        placeControl(*createControl(control, container, built), control);
    }
    // The upper answer has the focus when the window opens: one key answers, and a screen reader
    // reads the question and its answer first, not the rules. Tab order starts at the rules box.
    built.answers[0]->setFocus();
    return built;
}

HintView* ControlBuilder::buildHintView(QuestionFrame& frame) {
    const layout::Control& row = layout::find(layout::Kind::ListBox);
    auto* view = new HintView(&frame);
    placeControl(*view, row);
    return view;
}

QWidget* ControlBuilder::createControl(const layout::Control& control, QWidget& container,
                                       FormControls& built) {
    const auto index = static_cast<size_t>(std::max(control.index, 0));
    switch (control.kind) {
    case layout::Kind::Label: {
        auto* label = new QLabel(qText(control.text), &container);
        label->setAlignment(Qt::AlignCenter);
        built.labels.at(index) = label;
        return label;
    }
    case layout::Kind::CommandButton:
        built.newGameButton = new ColourButton(qText(control.text), &container);
        return built.newGameButton;
    case layout::Kind::TextBox: {
        auto* box = new NumberBox(qText(control.text), &container);
        box->setAlignment(Qt::AlignCenter);
        box->setReadOnly(true);
        built.numberBoxes.at(index) = box;
        return box;
    }
    case layout::Kind::Frame:
        built.questionFrame = new QuestionFrame(&container);
        return built.questionFrame;
    case layout::Kind::OptionButton:
        built.answers.at(index) = new AnswerButton(&container);
        return built.answers.at(index);
    case layout::Kind::RulesBox:
        return makeRulesBox(container, geometryOf(control));
    case layout::Kind::ListBox:
        break; // built on its own, by buildHintView
    }
    return nullptr;
}

void ControlBuilder::placeControl(QWidget& widget, const layout::Control& control) {
    widget.setObjectName(controlName(control));
    widget.setGeometry(geometryOf(control));
    if (control.backColour)
        paintBackground(widget, *control.backColour);
    if (!control.tooltip.empty())
        widget.setToolTip(qText(control.tooltip));
    if (!control.accessibleName.empty())
        widget.setAccessibleName(qText(control.accessibleName));
    if (widget.focusPolicy() == Qt::NoFocus)
        return;
    const auto at = std::upper_bound(tabOrder_.begin(), tabOrder_.end(), control.tabIndex,
                                     [](int tab, const auto& entry) { return tab < entry.first; });
    tabOrder_.emplace(at, control.tabIndex, &widget);
    for (size_t i = 1; i < tabOrder_.size(); ++i)
        QWidget::setTabOrder(tabOrder_[i - 1].second, tabOrder_[i].second);
}
