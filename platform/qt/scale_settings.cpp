#include "platform/qt/scale_settings.h"

#include "platform/qt/environment.h"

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

} // namespace

bool isScaleSetting(const std::string& name)
{
    return name == factorName || name == screensName || name == dpiName;
}

void keepFittingScaleSettings(const Displays&)
{
    if (qEnvironmentVariableIsSet(factorName) && positive(qgetenv(factorName)) == 0)
        qunsetenv(factorName);
    if (qEnvironmentVariableIsSet(screensName) && largestOf(qgetenv(screensName)) == 0)
        qunsetenv(screensName);
    if (qEnvironmentVariableIsSet(dpiName) && positive(qgetenv(dpiName)) == 0)
        qunsetenv(dpiName);
}

} // namespace platform::qt
