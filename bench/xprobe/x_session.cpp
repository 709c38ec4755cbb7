#include "xprobe/x_session.h"

#include "xkb_bell.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>

#include <stdexcept>
#include <vector>

namespace xprobe {

namespace {

// A window may vanish between its creation and our look at it; the probe
// only observes, so such errors are of no interest.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

struct Area {
    int x, y, width, height;
};

bool intersects(const XRectangle& a, const Area& w)
{
    return a.x < w.x + w.width && w.x < a.x + a.width && a.y < w.y + w.height && w.y < a.y + a.height;
}

// The program's own window under a window the window manager mapped: the
// one the manager marked with WM_STATE, searched breadth first; the
// mapped window itself where no manager frames it.
Window clientOf(Display* display, Window top)
{
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    std::vector<Window> level{top};
    while (!level.empty()) {
        std::vector<Window> below;
        for (Window w : level) {
            Atom type = None;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(display, w, wmState, 0, 0, False, AnyPropertyType, &type, &format, &items, &after,
                                   &data) == Success && data)
                XFree(data);
            if (type != None)
                return w;
            Window root = 0, parent = 0, *children = nullptr;
            unsigned int count = 0;
            if (XQueryTree(display, w, &root, &parent, &children, &count) && children) {
                below.insert(below.end(), children, children + count);
                XFree(children);
            }
        }
        level = std::move(below);
    }
    return top;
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
    return mapped_ ? std::optional(clientOf(display_, *mapped_)) : std::nullopt;
}

// Whether the window shows anything yet: a window nothing has painted is
// black, and the first damage in it may be no more than that black (Wine
// puts its window's empty surface on the screen as it maps it).
bool XSession::painted(Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes))
        return false;
    XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return false;
    bool drawn = false;
    for (int y = 0; y < image->height && !drawn; ++y) {
        for (int x = 0; x < image->width && !drawn; ++x)
            drawn = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
    }
    XDestroyImage(image);
    return drawn;
}

bool XSession::waitForPaint(Window window, Clock::time_point deadline)
{
    // Where the client area lies on the screen, in the root window's
    // coordinates the damage comes in; drawing outside it, the frame's
    // decorations included, is not the program's.
    XWindowAttributes attributes;
    Window child = 0;
    Area client{};
    if (!XGetWindowAttributes(display_, window, &attributes) ||
        !XTranslateCoordinates(display_, window, root_, 0, 0, &client.x, &client.y, &child))
        return false;
    client.width = attributes.width;
    client.height = attributes.height;
    if (painted(window))
        return true;
    XEvent event;
    while (next(event, deadline)) {
        if (event.type == damageEvent_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (intersects(damage.area, client) && painted(window))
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
