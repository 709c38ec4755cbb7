#include "core/show.h"
#include "platform/qt/display.h"
#include "platform/qt/platform.h"
#include "platform/qt/termination.h"
#include "platform/qt/window.h"

#include <QApplication>

#include <cstdio>

int main(int, char** argv)
{
    if (!platform::qt::displayNamed()) {
        std::fprintf(stderr, "quorvel: no display to open a window on; run it on a virtual one with: xvfb-run -a %s\n",
                     argv[0]);
        return 1;
    }
    platform::qt::Termination termination;
    platform::qt::preparePlatform();
    // The program has no options: Qt sees no arguments, so none of its own
    // (-stylesheet, -qwindowtitle, -platform, ...) can change anything.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    platform::qt::OpeningDisplay opening;
    QApplication app(qtArgc, qtArgv);
    opening.finish();
    // Desktops find the menu entry and icon by this id (on Wayland it is the
    // window's application id).
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));

    platform::qt::Window window;
    core::Show show(window);
    termination.onRequest(window, [&window] { window.close(); });
    window.start(show.runner, frmSynlig::caption);
    return QApplication::exec();
}
