#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>

// The probe's own connection to the X display the programs run on. It
// watches the screen from outside: which top-level window is mapped, when
// the program first draws in its client area (XDamage on the root window,
// so no drawing can slip past before the probe notices the new window; the
// frame the window manager draws does not count, nor the black of a window
// not yet painted), and when the bell rings (XKB). It can also press the mouse (XTEST) and ask
// a window to close, as a window manager would.

namespace xprobe {

using Clock = std::chrono::steady_clock;

class XSession {
public:
    XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession();

    // The program's window (its client area, inside the window manager's
    // frame) once the first top-level window is mapped, or nothing by the
    // deadline.
    std::optional<Window> waitForMap(Clock::time_point deadline);
    // The first drawing inside `window`, a client area, once it is mapped:
    // the first damage after which it is no longer all black.
    bool waitForPaint(Window window, Clock::time_point deadline);
    // The next ring of the bell.
    std::optional<Clock::time_point> waitForBell(Clock::time_point deadline);
    // Keep reading events until the time has come, so nothing backs up.
    void idleUntil(Clock::time_point until);

    // A left click at a point of the window's client area.
    void click(Window window, int x, int y);
    // WM_DELETE_WINDOW, the request a window manager sends for its close button.
    void close(Window window);

private:
    // One event, or false at the deadline.
    bool next(XEvent& event, Clock::time_point deadline);
    bool painted(Window window);

    Display* display_;
    Window root_;
    int damageEvent_ = 0;
    int xkbEvent_ = 0;
    unsigned long damage_ = 0;
    std::optional<Window> mapped_;
};

} // namespace xprobe
