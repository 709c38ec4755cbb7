#include "core/show.h"
#include "platform/qt/alarm.h"
#include "platform/qt/display.h"
#include "platform/qt/environment.h"
#include "platform/qt/sound_server.h"
#include "platform/qt/termination.h"
#include "platform/qt/window.h"

#include <QGuiApplication>

#include <cstdlib>

int main(int, char** argv)
{
    // Before any thread starts, and before Qt's environment is settled: the
    // sound server the bell on Wayland will use, found where the user's
    // session keeps it.
    platform::qt::prepareSoundServer();
    platform::qt::QtEnvironment environment;
    if (environment.displays().empty())
        platform::qt::cannotOpen(environment.displays());
    platform::qt::Termination termination;
    // The program has no options: Qt sees no arguments, so none of its own
    // (-stylesheet, -qwindowtitle, -platform, ...) can change anything.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    platform::qt::OpeningDisplay opening(environment.displays());
    QGuiApplication app(qtArgc, qtArgv);
    opening.opened();
    environment.restore();
    // Desktops find the menu entry and icon by this id (on Wayland it is the
    // window's application id).
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));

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
    // and may write fontconfig's caches. The system closes the display's
    // connection as the process ends.
    std::exit(status);
}
