#include "core/show.h"
#include "platform/qt/alarm.h"
#include "platform/qt/application.h"
#include "platform/qt/window.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int, char** argv)
{
    platform::qt::Application application(argv[0]);
    platform::qt::Termination& termination = application.termination();
    platform::qt::TimerAlarm alarm;
    platform::qt::Window window(alarm, termination);
    // Where the desktop leaves the frame to each program, the runner draws
    // the classic one.
    const bool framedByDesktop = !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    core::Show show(window, core::clockSeed,
                    framedByDesktop ? ui::Decoration::WindowSystem : ui::Decoration::Classic);
    QObject::connect(&alarm, &platform::qt::TimerAlarm::wentOff, &window, &platform::qt::Window::wake);
    termination.onRequest(window, [&window] { window.close(); });
    window.start(show.runner, frmSynlig::caption);
    const int status = QGuiApplication::exec();
    // The program ends here, without taking Qt down: on X11 Qt's font
    // database, which the program never uses (every glyph is drawn by its
    // painter), reads fontconfig's whole configuration when it is destroyed,
    // and may write fontconfig's caches. Nor are the libraries' own
    // destructors run: they hold nothing to save, and paging their code in
    // would only make the program bigger at its end than during the show.
    // The system closes the display's connection as the process ends.
    std::fflush(nullptr);
    std::_Exit(status);
}
