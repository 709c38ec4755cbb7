#pragma once

#include <QByteArray>

#include <string>
#include <utility>
#include <vector>

// What Qt reads from the environment, settled before Qt starts. The
// program has no options, so nothing of the user's environment may act as
// one: of Qt's own variables only those that describe the desktop stay
// (the accessibility switches, and scale settings the window fits the
// screen with); the rest, from plugin paths to logging rules, go. What Qt
// would otherwise do on its own is set here too: which display to open,
// no session manager, no input method, Qt's own theme, no Wayland
// decoration of Qt's (and so no OpenGL), no shared memory with the X
// server, no session bus started.

namespace platform::qt {

// A display the program may open a window on.
struct Display {
    enum class Kind { X11, Wayland };
    Kind kind;
    std::string name;
};

// The displays to try, in turn: the one the user asked Qt for
// (QT_QPA_PLATFORM "wayland" or "xcb"), or else the Wayland display where
// the session has one, then the X display (a Wayland desktop's XWayland
// where Qt's Wayland platform is not installed). None where none is named.
using Displays = std::vector<Display>;

// As a user would name them: the Wayland display "wayland-0" or the X
// display ":0".
std::string described(const Displays& displays);

// Reads the user's environment once and sets the one Qt sees. Made before
// the application object; restore() once it exists.
class QtEnvironment {
public:
    QtEnvironment();
    QtEnvironment(const QtEnvironment&) = delete;
    QtEnvironment& operator=(const QtEnvironment&) = delete;

    const Displays& displays() const { return displays_; }

    // What the program set only for Qt's start-up, as the user had it.
    void restore();

private:
    void set(const char* name, const QByteArray& value);
    void setForStart(const char* name, const QByteArray& value);

    Displays displays_;
    // Variables set only while Qt starts, with the user's values (empty:
    // unset).
    std::vector<std::pair<std::string, std::pair<bool, QByteArray>>> saved_;
};

// Whether `path` names a folder Qt takes as a runtime folder as it is: the
// user's own, a folder itself rather than a link, open to no one else.
bool privateFolder(const QByteArray& path);

} // namespace platform::qt
