// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The announcer: a hidden widget through which messages reach the screen reader.

#include "announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QTimer>

#include <utility>

#include "atspi_focus_speech.h"
#include "carried_message.h"
#include "uia_live_region.h"

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    // Never shown: a visible notification is spoken once and then no more.
    hide();
    // Every focus move, to see those the program makes before the toolkit tells of them.
    qApp->installEventFilter(this);
}

void Announcer::say(const QString& message) {
    dropCarried();
    send(message);
    emit said(message, false);
}

// On Windows the message is the name of the game's own live region, whose change NVDA, JAWS and
// Narrator speak, with whichever toolkit. Elsewhere: Qt 6.8 has an event made for this, which the
// screen reader of the same distribution (Orca 48 beside Qt 6.8) speaks as it is. Beside Qt 6.4
// (Orca 43) the message is the focused control's new description, which Orca speaks with no
// word before it; where that cannot be sent, the notification's reappearance, which Orca 43
// speaks after its role word. Only one is ever sent.
void Announcer::send(const QString& message) {
    message_ = message;
#if defined(Q_OS_WIN)
    raiseUiaLiveRegion(this, message);
#elif QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(this, message);
    // The news of an answer matters more than what is still being read (Orca 48 queues it
    // behind all the same: only the player's keys cut its speech short).
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
#else
    if (!speakThroughFocus(message)) {
        QAccessibleEvent event(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }
#endif
}

namespace {

// The screen readers of AT-SPI read a control's name when they read the focus; elsewhere a
// message is raised as say() raises it.
#ifdef Q_OS_LINUX
constexpr bool kFocusCarries = true;
#else
constexpr bool kFocusCarries = false;
#endif

// How soon after a message is carried the focus may leave before the screen reader has read it
// there: Orca reads a focus some 0.1 s after it moves, up to half a second on a loaded machine,
// and ignores a move that is over by then. A message whose control loses the focus sooner goes
// on with the focus, to be read there.
constexpr qint64 kUnreadMs = 500;

} // namespace

// The screen readers cut what they read only at a key or when they read the focus anew, so the
// message goes where the focus is read: in front of the focused control's name.
void Announcer::sayAtOnce(const QString& message) {
    dropCarried();
    QWidget* focus = QApplication::focusWidget();
    if (!carry(focus, message))
        send(message);
    else if (focus != movedTo_)
        sayFirstAtFocus(*focus, message);
    emit said(message, true);
}

bool Announcer::carry(QWidget* focus, const QString& message) {
    if (!kFocusCarries || !focus || focus->window() != window())
        return false;
    carried::carry(*focus, message);
    // A control whose interface does not name it so cannot carry it.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(focus);
    if (!read || !read->text(QAccessible::Name).startsWith(message)) {
        carried::drop(*focus);
        return false;
    }
    message_ = message;
    carrier_ = focus;
    carriedFor_.start();
    return true;
}

void Announcer::dropCarried() {
    handedOn_.clear();
    if (!carrier_)
        return;
    carried::drop(*carrier_);
    forgetName(*carrier_);
    carrier_ = nullptr;
}

// A focus move the program makes (not a key, a click or the window's activation) is told before
// the toolkit tells of it, and is known for the rest of this turn of the event loop, in which the
// message that explains it comes. A control that carries a message drops it with the focus, and
// hands it to the next if it may not have been read yet: the next is read anew with it, and
// where the screen reader never left that one (it ignored the move away and back), the message
// comes alone after cutting what was read.
bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched == window())
        placeUiaLiveRegion(window());
    if (event->type() == QEvent::FocusIn && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window()) {
        auto* control = static_cast<QWidget*>(watched);
        if (!handedOn_.isEmpty()) {
            const QString message = std::exchange(handedOn_, QString());
            if (carry(control, message))
                sayFirstAtFocus(*control, message);
            else
                send(message);
        } else if (static_cast<QFocusEvent*>(event)->reason() == Qt::OtherFocusReason) {
            movedTo_ = control;
            tellFocusMove(*control);
            QTimer::singleShot(0, this, [this] { movedTo_ = nullptr; });
        }
    } else if (event->type() == QEvent::FocusOut && watched == carrier_) {
        const bool unread = carriedFor_.elapsed() < kUnreadMs;
        const QString message = message_;
        dropCarried();
        if (unread) {
            handedOn_ = message;
            // Where no control of the window takes the focus, it is said as any message.
            QTimer::singleShot(0, this, [this] {
                if (!handedOn_.isEmpty())
                    send(std::exchange(handedOn_, QString()));
            });
        }
    }
    return QWidget::eventFilter(watched, event);
}
