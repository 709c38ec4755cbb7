#include "platform/qt/scale_settings.h"

#include "core/frmSynlig.h"
#include "platform/qt/environment.h"
#include "platform/qt/screen_probe.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <cmath>

namespace platform::qt {

namespace {

constexpr const char* factorName = "QT_SCALE_FACTOR";
constexpr const char* screensName = "QT_SCREEN_SCALE_FACTORS";
constexpr const char* dpiName = "QT_FONT_DPI";

// A positive, finite number, or 0.
double positive(const QByteArray& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) && value > 0 ? value : 0;
}

// The largest factor of a QT_SCREEN_SCALE_FACTORS list ("2;1" or
// "eDP-1=2;HDMI-1=1"), or 0 if any of them is not positive.
double largestOf(const QByteArray& list)
{
    double largest = 0;
    for (const QByteArray& entry : list.split(';')) {
        if (entry.trimmed().isEmpty())
            continue;
        const qsizetype equals = entry.lastIndexOf('=');
        const double factor = positive(equals < 0 ? entry : entry.mid(equals + 1));
        if (factor == 0)
            return 0;
        largest = std::max(largest, factor);
    }
    return largest;
}

// Whether the window's client area, `factor` device pixels to each of its
// pixels, fits on the screen.
bool fits(const ScreenSize& screen, double factor)
{
    const ui::Bounds& b = frmSynlig::clientBounds;
    return std::ceil(b.width / ui::twipsPerPixel * factor) <= screen.width &&
           std::ceil(b.height / ui::twipsPerPixel * factor) <= screen.height;
}

// The first of the displays that answers, as Qt will open it.
std::optional<ScreenSize> screenOf(const Displays& displays)
{
    for (const Display& d : displays) {
        if (auto screen = largestScreen(d))
            return screen;
    }
    return std::nullopt;
}

} // namespace

bool isScaleSetting(const std::string& name)
{
    return name == factorName || name == screensName || name == dpiName;
}

void keepFittingScaleSettings(const Displays& displays)
{
    const double factor = positive(qgetenv(factorName));
    const double screens = largestOf(qgetenv(screensName));
    const double dpi = positive(qgetenv(dpiName));
    if (factor == 0)
        qunsetenv(factorName);
    if (screens == 0)
        qunsetenv(screensName);
    if (dpi == 0)
        qunsetenv(dpiName);
    if (factor == 0 && screens == 0 && dpi == 0)
        return;
    const std::optional<ScreenSize> screen = screenOf(displays);
    if (!screen)
        return;
    // The desktop's own scale, which a DPI or a screen's factor replaces,
    // and the factor then multiplies.
    double base = screen->scale;
    if (dpi > 0 && !fits(*screen, dpi / 96))
        qunsetenv(dpiName);
    else if (dpi > 0)
        base = dpi / 96;
    if (screens > 0 && !fits(*screen, screens))
        qunsetenv(screensName);
    else if (screens > 0)
        base = screens;
    if (factor > 0 && !fits(*screen, base * factor))
        qunsetenv(factorName);
}

} // namespace platform::qt
