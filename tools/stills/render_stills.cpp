// Renders the seven screens of the show into PNG files, for the README and
// for looking at a change: render_stills OUTPUT_FOLDER. No display needed.

#include "core/headless.h"
#include "tools/stills/moments.h"
#include "platform/qt/surface_image.h"

#include <QGuiApplication>
#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: render_stills OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());

    core::Headless show;
    bool ok = true;
    const auto write = [&](const ui::Surface& s, const char* name) {
        const QImage image = platform::qt::imageOf(s);
        const QString path = out.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
        if (!image.save(path)) {
            std::fprintf(stderr, "render_stills: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    };
    stills::play(show, [&](const char* name) { write(show.frame(), name); });
    // The start screen in the frame the show draws itself where no window
    // manager frames it (Wayland, a web page), active and not.
    core::Headless framed(1, ui::Decoration::Classic);
    write(framed.frame(), "framed");
    framed.show.runner.activated(false);
    write(framed.frame(), "framed-inactive");
    return ok ? 0 : 1;
}
