#include <QApplication>

#include <chrono>

#include "application_setup.h"
#include "quiz_form.h"
#ifdef TARVELIN_FIRST_PAINT_PROBE
#include "first_paint_probe.h"
#endif

int main(int argc, char* argv[]) {
    // Under X11, every repaint through shared memory waits for the server to report it done,
    // which wakes two more threads each second of the countdown. A window this small gains
    // nothing from shared memory.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication application(argc, argv);
    setUpApplication(application);
    QuizForm form([] {
        return static_cast<std::uint64_t>(
            std::chrono::system_clock::now().time_since_epoch().count());
    });
#ifdef TARVELIN_FIRST_PAINT_PROBE
    installFirstPaintProbe(form);
#endif
    form.show();
    return QApplication::exec();
}
