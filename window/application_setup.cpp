#include "application_setup.h"

#include <QApplication>
#include <QStyleFactory>

#include "game_font.h"

void setUpApplication(QApplication& application) {
    // Desktop styles such as GTK's ignore a button's palette; Fusion draws it.
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Every control uses the game's font; as the application font it is also the one that
    // text boxes lay out with while they are built, so no other font is ever loaded.
    QApplication::setFont(gameFont());
    application.setApplicationName(QStringLiteral("tarvelin"));
    application.setApplicationDisplayName(QStringLiteral("Тарвелин"));
}
