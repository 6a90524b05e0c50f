// SPDX-FileCopyrightText: 2026 Tarvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's entry point: sets up the process and the toolkit, wires the window to the clock and
// runs it.

#include <QApplication>

#include <chrono>
#include <optional>

#include "application_setup.h"
#include "cue_output.h"
#include "quiz_form.h"
#include "sound_player.h"
#include "sound_start.h"
#include "startup_messages.h"
#ifdef TARVELIN_LINUX_DESKTOP
#include "font_config_loader.h"
#include "session_bus.h"
#include "utf8_locale.h"
#endif

int main(int argc, char* argv[]) {
#ifdef TARVELIN_LINUX_DESKTOP
    useOnlyARunningSessionBus();
    useUtf8CharacterTypes();
    FontConfigLoader fontConfig;
#endif
    // The game takes no arguments. The toolkit sees only the program's name, so its own options
    // (-reverse, -qwindowtitle, -style ...) cannot reshape the fixed window; the platform can
    // still be chosen through the toolkit's environment variables.
    static char fallbackName[] = "tarvelin";
    static int toolkitArgc = 1;
    static char* toolkitArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    std::optional<StartupMessages> startup(std::in_place);
    QApplication application(toolkitArgc, toolkitArgv);
    startup.reset();
#ifdef TARVELIN_LINUX_DESKTOP
    // The toolkit first needs fonts when the window lays out its text.
    fontConfig.wait();
#endif
    setUpApplication(application);
    // The window plays through it, so it outlives the window.
    SoundPlayer sounds(systemCueOutput());
    QuizForm form(
        [] {
            return static_cast<std::uint64_t>(
                std::chrono::system_clock::now().time_since_epoch().count());
        },
        sounds);
    new SoundStart(form, sounds);
    form.show();
    return QApplication::exec();
}
