#include "platform/qt/platform.h"

#include "platform/qt/sound_server.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

namespace platform::qt {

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

// A folder Qt accepts as a runtime folder as it is: the user's own, a
// folder itself rather than a link, and open to no one else.
bool privateFolder(const QByteArray& path)
{
    struct stat folder {};
    return !path.isEmpty() && lstat(path.constData(), &folder) == 0 && S_ISDIR(folder.st_mode) &&
           folder.st_uid == geteuid() && (folder.st_mode & 07777) == 0700;
}

// Qt before 6.5 looks in the runtime folder for a Flatpak marker while it
// starts; with XDG_RUNTIME_DIR unset it first creates /tmp/runtime-<user>
// for that, and says so. Name a private folder of the user's that is
// already there instead: the system's runtime folder for the user, or the
// home folder where it is private (as on Debian since 12, and root's).
// Qt only looks into it. With neither, Qt makes its folder as before.
void nameRuntimeFolder()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    for (const QByteArray& candidate : {"/run/user/" + QByteArray::number(geteuid()), qgetenv("HOME")}) {
        if (privateFolder(candidate)) {
            qputenv("XDG_RUNTIME_DIR", candidate);
            return;
        }
    }
#endif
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
    // After the bus: a runtime folder named here must not make the D-Bus
    // library look for a bus in it.
    nameRuntimeFolder();
    prepareSoundServer();
}

} // namespace platform::qt
