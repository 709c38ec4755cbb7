#include "ui/qt/platform.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/stat.h>

namespace ui::qt {

namespace {

// Whether the desktop runs a session bus this program could reach: named
// outright, or at the place the D-Bus library looks for it by default.
bool haveSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    return !runtime.isEmpty() && stat((runtime + "/bus").constData(), &bus) == 0 && S_ISSOCK(bus.st_mode);
}

} // namespace

void preparePlatform()
{
    qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
    // With no session bus, the accessibility bridge would ask the D-Bus
    // library for one, and it would start a bus daemon of its own that
    // outlives the program. Where the desktop has a bus, screen readers
    // reach the window through it as usual.
    if (!haveSessionBus())
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("disabled:"));
}

} // namespace ui::qt
