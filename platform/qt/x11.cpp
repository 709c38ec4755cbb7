#include "platform/qt/x11.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace platform::qt {

namespace {

constexpr char echoName[] = "_QUORVEL_ECHO";

} // namespace

std::unique_ptr<X11Connection> X11Connection::ofApplication()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return nullptr;
    return std::make_unique<X11Connection>(x11->connection());
}

X11Connection::X11Connection(xcb_connection_t* connection) : connection_(connection)
{
    // Asked now, answered by the first tick: no round trip at start.
    echoCookie_ = xcb_intern_atom(connection_, 0, std::strlen(echoName), echoName);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11Connection::~X11Connection()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    if (echo_ == XCB_NONE)
        std::free(xcb_intern_atom_reply(connection_, echoCookie_, nullptr));
}

void X11Connection::watch(const QWindow& window, std::function<void()> destroyed)
{
    window_ = static_cast<xcb_window_t>(window.winId());
    destroyed_ = std::move(destroyed);
}

void X11Connection::bell()
{
    xcb_bell(connection_, 0);
    xcb_flush(connection_);
}

xcb_atom_t X11Connection::echoAtom()
{
    if (echo_ == XCB_NONE) {
        if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, echoCookie_, nullptr)) {
            echo_ = reply->atom;
            std::free(reply);
        }
    }
    return echo_;
}

void X11Connection::settle()
{
    // A wake-up inside the loop below waits for this one's echo.
    if (settling_ || window_ == XCB_NONE || echoAtom() == XCB_NONE)
        return;
    settling_ = true;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window_;
    message.type = echo_;
    message.data.data32[0] = ++sent_;
    // With no event mask the server sends the message to the window's
    // creator: this program, after everything it has sent it before.
    xcb_send_event(connection_, 0, window_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
    // A display that stops answering must not stop the show for good.
    bool late = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&late] { late = true; });
    guard.start(1000);
    while (received_ != sent_ && !late && !xcb_connection_has_error(connection_))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // What the echo's arrival queued behind it (a close, a key) is handled
    // before the tick too.
    QCoreApplication::processEvents();
    settling_ = false;
}

bool X11Connection::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7F) {
    case XCB_CLIENT_MESSAGE: {
        const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (echo_ == XCB_NONE || client->type != echo_)
            return false;
        received_ = client->data.data32[0];
        return true;
    }
    case XCB_DESTROY_NOTIFY: {
        const auto* destroy = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
        if (destroy->window == window_ && destroyed_) {
            window_ = XCB_NONE;
            // Once: the show ends as though closed.
            std::exchange(destroyed_, nullptr)();
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace platform::qt
