/*
 * Refuses to start without a display, sets the platform environment, then builds the pictures, the
 * window and the show, starts the window with the show's runner and runs Qt's event loop.
 */
#include "core/show.h"
#include "ui/qt/pictures.h"
#include "ui/qt/platform.h"
#include "ui/qt/window.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

bool haveDisplay(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        // An explicit -platform argument counts as a display, whatever platform it names.
        if (std::string_view(argv[i]) == "-platform")
            return true;
    }
    // Only whether these variables are set is checked, not their values.
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv)
{
    if (!haveDisplay(argc, argv)) {
        std::fprintf(stderr, "quorvel: no display to open a window on; run it on a virtual one with: xvfb-run -a %s\n",
                     argv[0]);
        return 1;
    }
    // Must run before QApplication exists, since Qt reads the environment it sets when it starts.
    ui::qt::preparePlatform();
    QApplication app(argc, argv);
    // Desktops find the menu entry and icon by this id (on Wayland it is the
    // window's application id).
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));

    // Each object takes references to those built before it, so they are declared in this order
    // and destroyed in reverse.
    ui::qt::Pictures pictures;
    ui::qt::Window window(pictures);
    core::Show show(window, pictures);
    window.start(show.runner, frmSynlig::caption);
    return QApplication::exec();
}
