// Renders the seven screens of the show into PNG files, for the README and
// for looking at a change: render_screens OUTPUT_FOLDER. No display needed.

#include "core/headless.h"
#include "core/timeline.h"
#include "ui/qt/pictures.h"

#include <QGuiApplication>
#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: render_screens OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());

    namespace t = core::timeline;
    ui::qt::Pictures pictures;
    core::Headless show(pictures);
    bool ok = true;
    const auto save = [&](const char* name) {
        const ui::Surface& s = show.frame();
        const QImage image(reinterpret_cast<const uchar*>(s.data()), s.width(), s.height(),
                           static_cast<qsizetype>(s.width() * sizeof(ui::Pixel)), QImage::Format_RGB32);
        const QString path = out.filePath(QString::fromLatin1(name));
        if (!image.save(path)) {
            std::fprintf(stderr, "render_screens: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    };
    // Each screen at a moment that shows what it does.
    const auto at = [&](int ms) { show.advance(ms - static_cast<int>(show.clock.now().count() / 1'000'000)); };

    save("1-start.png");
    show.click(show.show.form.Command1(2));
    at(21 * t::scan.intervalMs);
    save("2-scan.png");
    at(t::scanEnd + 60 * t::installation.intervalMs);
    save("3-installation.png");
    at(t::installationEnd + 120 * t::binary.intervalMs);
    save("4-binary.png");
    at(t::binaryEnd + 70 * t::deletion.intervalMs);
    save("5-deletion.png");
    at(t::deletionEnd);
    save("6-congratulation.png");
    show.click(show.show.form.buttOK);
    save("7-fault.png");
    return ok ? 0 : 1;
}
