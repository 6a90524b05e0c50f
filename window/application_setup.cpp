// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application-wide set-up: style, font, the toolkit's Bulgarian words, accessibility.

#include "application_setup.h"

#include <QAccessible>
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "accessible_factory.h"
#include "atspi_request_guard.h"
#include "game_font.h"
#include "game_style.h"

void setUpApplication(QApplication& application) {
    // Desktop styles such as GTK's ignore a button's palette; Fusion draws it.
    QApplication::setStyle(new GameStyle);
    // Every control uses the game's font; as the application font it is also the one that
    // text boxes lay out with while they are built, so no other font is ever loaded.
    QApplication::setFont(gameFont());
    application.setApplicationName(QStringLiteral("tarvelin"));
    application.setApplicationDisplayName(QStringLiteral("Тарвелин"));
    // Ties the window to its desktop entry: the Wayland app id, and on X11 the entry's
    // StartupWMClass names the window class, which comes from the application name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.tarvelin"));
    // The toolkit's own words (the text boxes' context menus, the scroll bar's) in Bulgarian,
    // like the rest of the window, whatever the desktop's language. Without the system's
    // translations installed they stay in English.
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_bg"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    QAccessible::installFactory(gameAccessibleInterface);
    guardAtSpiRequests();
}
