// Whether pictures of the window, taken from another platform's program,
// show exactly what the show paints here at the same moments: every
// pixel, the pictures' too, as every platform draws the same baked tables.
//
//   frames_match [--scale N[/D]] [--framed] SCREEN=FILE...
//
// SCREEN names a moment of tools/stills/moments.h ("1-start" to
// "7-fault"); FILE is an image of the whole client area at N/D device
// pixels to a model pixel (1 unless given), as ui/scale.h shows a model on
// a screen: at 2 every model pixel must be a 2 x 2 block, at 3/2 the sharp
// method's pixels. With --framed, the image is of the whole window in the
// classic frame the show draws where no window manager frames it (a web
// page). Prints what it found for each and exits 1 if any differs.

#include "core/headless.h"
#include "tools/stills/moments.h"
#include "ui/scale.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <map>
#include <optional>
#include <string>

namespace {

// Compares one image with the frame shown at `ratio`; says what differs.
bool matches(const char* screen, const ui::Surface& frame, const QImage& image, ui::scale::Ratio ratio)
{
    ui::Surface shown(ui::scale::deviceLength(frame.width(), ratio), ui::scale::deviceLength(frame.height(), ratio));
    ui::scale::present(frame, ratio, shown, shown.rect());
    if (image.width() != shown.width() || image.height() != shown.height()) {
        std::printf("%s: the image is %d x %d, expected %d x %d\n", screen, image.width(), image.height(),
                    shown.width(), shown.height());
        return false;
    }
    long differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // At a whole scale every model pixel is a block, which is checked
            // as such; in between, the sharp method's pixels are its own.
            const ui::Pixel want = ratio.den == 1 ? frame.at(x / ratio.num, y / ratio.num) : shown.at(x, y);
            if ((image.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF) && differing++ == 0)
                firstX = x, firstY = y;
        }
    }
    std::printf("%s: %ld pixels differ", screen, differing);
    if (differing)
        std::printf(" (the first at %d,%d)", firstX, firstY);
    std::printf("\n");
    return differing == 0;
}

// "2" or "3/2"; nothing for anything else.
std::optional<ui::scale::Ratio> ratioOf(const std::string& text)
{
    int num = 0, den = 1;
    char slash = 0;
    const int read = std::sscanf(text.c_str(), "%d%c%d", &num, &slash, &den);
    if ((read == 1 || (read == 3 && slash == '/')) && num > 0 && den > 0)
        return ui::scale::Ratio{num, den};
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::optional<ui::scale::Ratio> ratio = ui::scale::Ratio{};
    bool framed = false;
    std::map<std::string, std::string> files;
    bool understood = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto eq = arg.find('=');
        if (arg == "--scale" && i + 1 < argc)
            ratio = ratioOf(argv[++i]);
        else if (arg == "--framed")
            framed = true;
        else if (eq != std::string::npos)
            files[arg.substr(0, eq)] = arg.substr(eq + 1);
        else
            understood = false;
    }
    if (!understood || files.empty() || !ratio) {
        std::fputs("usage: frames_match [--scale N[/D]] [--framed] SCREEN=FILE...\n", stderr);
        return 2;
    }

    core::Headless show(1, framed ? ui::Decoration::Classic : ui::Decoration::WindowSystem);
    bool ok = true;
    stills::play(show, [&](const char* screen) {
        const auto file = files.find(screen);
        if (file == files.end())
            return;
        const QImage image(QString::fromStdString(file->second));
        if (image.isNull()) {
            std::printf("%s: cannot read %s\n", screen, file->second.c_str());
            ok = false;
        } else {
            ok = matches(screen, show.frame(), image, *ratio) && ok;
        }
        files.erase(file);
    });
    for (const auto& [screen, file] : files) {
        std::printf("%s: no such screen\n", screen.c_str());
        ok = false;
    }
    return ok ? 0 : 1;
}
