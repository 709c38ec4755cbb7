#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>

#include <xcb/xcb.h>

#include <functional>
#include <memory>

// What the window does on an X display beyond what Qt does for it: rings
// the X bell (the desktop maps it to a sound or a flash, as the user
// chose), notices the window being destroyed by another client, and lets
// everything the display has sent so far reach the window before a tick.

namespace platform::qt {

class X11Connection final : public QAbstractNativeEventFilter {
public:
    // The application's own connection; none where Qt runs on another
    // platform.
    static std::unique_ptr<X11Connection> ofApplication();

    explicit X11Connection(xcb_connection_t* connection);
    ~X11Connection() override;
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    // Calls `destroyed` once the window is destroyed by anyone but Qt.
    void watch(const QWindow& window, std::function<void()> destroyed);

    void bell();

    // Returns once every event the display sent before this call has been
    // handled: a close the window manager asked for, a key, a click. It
    // sends the window a message of its own and runs the event loop until
    // that message comes back, behind all of them.
    void settle();

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    xcb_atom_t echoAtom();

    xcb_connection_t* connection_;
    xcb_window_t window_ = XCB_NONE;
    std::function<void()> destroyed_;
    xcb_intern_atom_cookie_t echoCookie_{};
    xcb_atom_t echo_ = XCB_NONE;
    std::uint32_t sent_ = 0;
    std::uint32_t received_ = 0;
    bool settling_ = false;
};

} // namespace platform::qt
