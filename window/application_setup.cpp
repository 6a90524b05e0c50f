#include "application_setup.h"

#include <QApplication>
#include <QStyleFactory>

void setUpApplication(QApplication& application) {
    // Desktop styles such as GTK's ignore a button's palette; Fusion draws it.
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    application.setApplicationName(QStringLiteral("tarvelin"));
    application.setApplicationDisplayName(QStringLiteral("Тарвелин"));
}
