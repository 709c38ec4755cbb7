#include "xprobe/x_session.h"

#include "xkb_bell.h"

#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>

#include <stdexcept>

namespace xprobe {

namespace {

// A window may vanish between its creation and our look at it; the probe
// only observes, so such errors are of no interest.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

bool intersects(const XRectangle& a, const XWindowAttributes& w)
{
    return a.x < w.x + w.width && w.x < a.x + a.width && a.y < w.y + w.height && w.y < a.y + a.height;
}

} // namespace

XSession::XSession() : display_(XOpenDisplay(nullptr))
{
    if (!display_)
        throw std::runtime_error("cannot open the X display");
    XSetErrorHandler(ignoreErrors);
    root_ = DefaultRootWindow(display_);
    int damageError = 0, testEvent = 0, testError = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(display_, &damageEvent_, &damageError))
        throw std::runtime_error("the X server has no DAMAGE extension");
    if (!XTestQueryExtension(display_, &testEvent, &testError, &major, &minor))
        throw std::runtime_error("the X server has no XTEST extension");
    xkbEvent_ = xkb_bell_select(display_);
    if (xkbEvent_ < 0)
        throw std::runtime_error("the X server has no XKB bell notifications");
    XSelectInput(display_, root_, SubstructureNotifyMask);
    damage_ = XDamageCreate(display_, root_, XDamageReportRawRectangles);
    XSync(display_, False);
}

XSession::~XSession()
{
    XCloseDisplay(display_);
}

bool XSession::next(XEvent& event, Clock::time_point deadline)
{
    while (!XPending(display_)) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left));
    }
    XNextEvent(display_, &event);
    if (event.type == MapNotify && event.xmap.event == root_ && !event.xmap.override_redirect && !mapped_)
        mapped_ = event.xmap.window;
    return true;
}

std::optional<Window> XSession::waitForMap(Clock::time_point deadline)
{
    XEvent event;
    while (!mapped_ && next(event, deadline)) {
    }
    return mapped_;
}

bool XSession::waitForPaint(Window window, Clock::time_point deadline)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes))
        return false;
    XEvent event;
    while (next(event, deadline)) {
        if (event.type == damageEvent_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (intersects(damage.area, attributes))
                return true;
        }
    }
    return false;
}

std::optional<Clock::time_point> XSession::waitForBell(Clock::time_point deadline)
{
    XEvent event;
    while (next(event, deadline)) {
        if (xkb_bell_is_ring(&event, xkbEvent_))
            return Clock::now();
    }
    return std::nullopt;
}

void XSession::idleUntil(Clock::time_point until)
{
    XEvent event;
    while (next(event, until)) {
    }
}

void XSession::click(Window window, int x, int y)
{
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, root_, x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    XFlush(display_);
}

void XSession::close(Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}

} // namespace xprobe
