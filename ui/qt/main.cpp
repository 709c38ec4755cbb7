#include "core/frmSynlig.h"
#include "ui/qt/classic_look.h"
#include "ui/qt/platform.h"
#include "ui/qt/window.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// The binary stage re-seeds its generator from a high-resolution clock.
std::uint32_t clockSeed()
{
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

bool haveDisplay(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "-platform")
            return true;
    }
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv)
{
    if (!haveDisplay(argc, argv)) {
        std::fputs("quorvel: no display to open a window on; run it on a virtual one with: xvfb-run -a build/quorvel\n",
                   stderr);
        return 1;
    }
    ui::qt::preparePlatform();
    QApplication app(argc, argv);
    ui::qt::applyClassicLook(app);

    frmSynlig form(clockSeed);
    ui::qt::Window window(form, form.clientArea(), frmSynlig::caption);
    form.attach(window);
    QObject::connect(&window, &ui::qt::Window::ended, &app, [] { QCoreApplication::exit(0); });
    window.start();
    return QApplication::exec();
}
