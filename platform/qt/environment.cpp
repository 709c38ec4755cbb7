#include "platform/qt/environment.h"

#include "platform/qt/scale_settings.h"

#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

extern char** environ;

namespace platform::qt {

namespace {

// Qt's variables that describe the desktop rather than ask Qt for
// something: the accessibility switches a desktop sets for screen readers.
constexpr const char* kept[] = {"QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"};

// A folder that is there, is the process's own and cannot hold a new
// folder: the runtime and temporary folders Qt is shown while it starts
// when the user's runtime folder is not one it would take as it is.
constexpr char nowhere[] = "/proc/self/fd";

Displays chooseDisplays()
{
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray x11 = qgetenv("DISPLAY");
    const Display waylandDisplay{Display::Kind::Wayland, wayland.isEmpty() ? "wayland-0" : wayland.toStdString()};
    const Display x11Display{Display::Kind::X11, x11.toStdString()};
    if (asked == "wayland")
        return {waylandDisplay};
    if (asked == "xcb")
        return {x11Display};
    Displays displays;
    if (!wayland.isEmpty())
        displays.push_back(waylandDisplay);
    if (!x11.isEmpty())
        displays.push_back(x11Display);
    return displays;
}

// Every variable whose name starts with `prefix`.
std::vector<std::string> named(const char* prefix)
{
    std::vector<std::string> names;
    for (char** v = environ; *v; ++v) {
        const char* equals = std::strchr(*v, '=');
        if (equals && std::strncmp(*v, prefix, std::strlen(prefix)) == 0)
            names.emplace_back(*v, static_cast<std::size_t>(equals - *v));
    }
    return names;
}

bool isKept(const std::string& name)
{
    for (const char* k : kept) {
        if (name == k)
            return true;
    }
    return isScaleSetting(name);
}

// The session bus the desktop runs, as an address, or none.
QByteArray sessionBus()
{
    if (const QByteArray named = qgetenv("DBUS_SESSION_BUS_ADDRESS"); !named.isEmpty())
        return named;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    if (!runtime.isEmpty() && stat((runtime + "/bus").constData(), &bus) == 0 && S_ISSOCK(bus.st_mode))
        return "unix:path=" + runtime + "/bus";
    return {};
}

} // namespace

std::string described(const Displays& displays)
{
    std::string all;
    for (const Display& d : displays) {
        all += all.empty() ? "" : " or ";
        all += (d.kind == Display::Kind::X11 ? "the X display \"" : "the Wayland display \"") + d.name + '"';
    }
    return all;
}

bool privateFolder(const QByteArray& path)
{
    struct stat folder {};
    return !path.isEmpty() && lstat(path.constData(), &folder) == 0 && S_ISDIR(folder.st_mode) &&
           folder.st_uid == geteuid() && (folder.st_mode & 07777) == 0700;
}

QtEnvironment::QtEnvironment() : displays_(chooseDisplays())
{
    const QByteArray bus = sessionBus();
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");

    for (const std::string& name : named("QT_")) {
        if (!isKept(name))
            qunsetenv(name.c_str());
    }
    keepFittingScaleSettings(displays_);

    QByteArray platforms;
    for (const Display& d : displays_)
        platforms += QByteArray(platforms.isEmpty() ? "" : ";") + (d.kind == Display::Kind::Wayland ? "wayland" : "xcb");
    set("QT_QPA_PLATFORM", platforms);
    // The window draws every pixel of its own, its title bar on Wayland
    // too. Qt's decoration there would also load the whole OpenGL stack
    // just to ask whether it may draw one.
    set("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    // Each repaint goes over the display connection instead of through
    // shared memory: a tick repaints a few small rectangles, and through
    // shared memory Qt waits for the display to finish with each one.
    set("QT_XCB_NO_MITSHM", "1");
    // Qt's built-in theme, whatever the desktop: the window draws its own
    // look, and a desktop's theme would read its settings for nothing.
    set("QT_QPA_PLATFORMTHEME", "generic");
    // The show takes keys, not text: no input method is asked for.
    set("QT_IM_MODULE", "none");
    // The program keeps no session state to save.
    qunsetenv("SESSION_MANAGER");
    // With no session bus, the accessibility bridge would ask the D-Bus
    // library for one, and it would start a bus daemon of its own that
    // outlives the program. Where the desktop has a bus, screen readers
    // reach the window through it as usual, whatever happens to
    // XDG_RUNTIME_DIR below.
    set("DBUS_SESSION_BUS_ADDRESS", bus.isEmpty() ? QByteArray("disabled:") : bus);

    // Qt looks into the runtime folder while it starts; a folder it does
    // not take as it is (none named, another user's under sudo, one that
    // is missing) it makes, or replaces with one it makes in the temporary
    // folder, and says so. While it starts it is shown folders it can
    // neither take nor make anything in; the Wayland display keeps the
    // socket the user's folder names.
    if (!privateFolder(runtime)) {
        for (const Display& d : displays_) {
            if (d.kind == Display::Kind::Wayland && !runtime.isEmpty() && d.name.front() != '/')
                set("WAYLAND_DISPLAY", runtime + '/' + QByteArray::fromStdString(d.name));
        }
        setForStart("XDG_RUNTIME_DIR", nowhere);
        setForStart("TMPDIR", nowhere);
    }
}

void QtEnvironment::set(const char* name, const QByteArray& value)
{
    qputenv(name, value);
}

void QtEnvironment::setForStart(const char* name, const QByteArray& value)
{
    saved_.push_back({name, {qEnvironmentVariableIsSet(name), qgetenv(name)}});
    qputenv(name, value);
}

void QtEnvironment::restore()
{
    for (const auto& [name, was] : saved_) {
        if (was.first)
            qputenv(name.c_str(), was.second);
        else
            qunsetenv(name.c_str());
    }
    saved_.clear();
}

} // namespace platform::qt
