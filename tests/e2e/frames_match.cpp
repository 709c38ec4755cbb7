// Whether pictures of the window, taken from another platform's program,
// show exactly what the show paints here at the same moments: every
// pixel, the pictures' too, as every platform draws the same baked tables.
//
//   frames_match [--scale N] SCREEN=FILE...
//
// SCREEN names a moment of tools/screens/moments.h ("1-start" to
// "7-fault"); FILE is an image of the whole client area at N device pixels
// to a model pixel (1 unless given), so at N = 2 every model pixel must be
// a 2 x 2 block. Prints what it found for each and exits 1 if any differs.

#include "core/headless.h"
#include "tools/screens/moments.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// Compares one image with the frame; says what differs.
bool matches(const char* screen, const ui::Surface& frame, const QImage& image, int scale)
{
    if (image.width() != frame.width() * scale || image.height() != frame.height() * scale) {
        std::printf("%s: the image is %d x %d, expected %d x %d\n", screen, image.width(), image.height(),
                    frame.width() * scale, frame.height() * scale);
        return false;
    }
    long differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != (frame.at(x / scale, y / scale) & 0xFFFFFF) && differing++ == 0)
                firstX = x, firstY = y;
        }
    }
    std::printf("%s: %ld pixels differ", screen, differing);
    if (differing)
        std::printf(" (the first at %d,%d)", firstX, firstY);
    std::printf("\n");
    return differing == 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int scale = 1;
    std::map<std::string, std::string> files;
    bool understood = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto eq = arg.find('=');
        if (arg == "--scale" && i + 1 < argc)
            scale = std::atoi(argv[++i]);
        else if (eq != std::string::npos)
            files[arg.substr(0, eq)] = arg.substr(eq + 1);
        else
            understood = false;
    }
    if (!understood || files.empty() || scale < 1) {
        std::fputs("usage: frames_match [--scale N] SCREEN=FILE...\n", stderr);
        return 2;
    }

    core::Headless show;
    bool ok = true;
    screens_at::play(show, [&](const char* screen) {
        const auto file = files.find(screen);
        if (file == files.end())
            return;
        const QImage image(QString::fromStdString(file->second));
        if (image.isNull()) {
            std::printf("%s: cannot read %s\n", screen, file->second.c_str());
            ok = false;
        } else {
            ok = matches(screen, show.frame(), image, scale) && ok;
        }
        files.erase(file);
    });
    for (const auto& [screen, file] : files) {
        std::printf("%s: no such screen\n", screen.c_str());
        ok = false;
    }
    return ok ? 0 : 1;
}
