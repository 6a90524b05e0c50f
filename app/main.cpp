#include <QApplication>

#include <chrono>

#include "application_setup.h"
#include "quiz_form.h"
#ifdef TARVELIN_FIRST_PAINT_PROBE
#include "first_paint_probe.h"
#endif

int main(int argc, char* argv[]) {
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
