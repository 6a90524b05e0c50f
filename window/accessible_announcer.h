#pragma once

#include <QAccessibleWidget>

// The announcer as assistive technology sees it: a notification whose name is the message.
class AccessibleAnnouncer : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncer(QWidget* announcer);

    QString text(QAccessible::Text t) const override;
};
