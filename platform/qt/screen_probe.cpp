/*
 * Measures a display's screen before Qt opens it, over a short connection of its own. On X11 this
 * is the screen the display name selects, with the desktop's Xft.dpi over 96 as its scale. On
 * Wayland it is the output of largest area, in its current mode and at its integer scale. Both
 * give nothing where the display cannot be reached.
 */
#include "platform/qt/screen_probe.h"

#include "platform/qt/wayland_library.h"

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace platform::qt {

namespace {

// Xft.dpi in the X resources the desktop put on the root window, or 96.
double xftDpi(xcb_connection_t* c, xcb_window_t root)
{
    // Asks for at most 16384 32-bit units of the resource string; a key past that cut is not
    // found.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 16384);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(c, cookie, nullptr),
                                                                         &std::free);
    if (!reply)
        return 96;
    const std::string resources(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    const std::string key = "Xft.dpi:";
    const std::size_t at = resources.find(key);
    // atof skips the blanks after the key: "Xft.dpi:\t144" gives 144, a scale of 1.5; a missing or
    // non-positive value gives 96.
    const double dpi = at == std::string::npos ? 0 : std::atof(resources.c_str() + at + key.size());
    return dpi > 0 ? dpi : 96;
}

std::optional<ScreenSize> x11Screen(const std::string& name)
{
    int number = 0;
    // xcb_connect sets number to the screen the name selects, ":0.1" giving 1, and the loop below
    // steps the roots iterator to it.
    xcb_connection_t* c = xcb_connect(name.c_str(), &number);
    std::optional<ScreenSize> size;
    if (!xcb_connection_has_error(c)) {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < number && it.rem; ++i)
            xcb_screen_next(&it);
        // A screen number past the server's screens leaves rem at 0, and so no size.
        if (it.rem)
            size = ScreenSize{it.data->width_in_pixels, it.data->height_in_pixels, xftDpi(c, it.data->root) / 96};
    }
    // xcb_connect returns a connection even when it fails, and that one is disconnected too.
    xcb_disconnect(c);
    return size;
}

// Every output the compositor announces, with its current mode and scale.
struct Outputs {
    struct Output {
        wl_output* proxy = nullptr;
        ScreenSize size;
    };
    const WaylandLibrary& wayland;
    std::vector<Output> all;
};

// An output sends one event for each mode it supports; only the one flagged current is kept, in
// device pixels.
void mode(void* data, wl_output* proxy, uint32_t flags, int32_t width, int32_t height, int32_t)
{
    for (Outputs::Output& o : static_cast<Outputs*>(data)->all) {
        if (o.proxy == proxy && (flags & WL_OUTPUT_MODE_CURRENT)) {
            o.size.width = width;
            o.size.height = height;
        }
    }
}

void scale(void* data, wl_output* proxy, int32_t factor)
{
    for (Outputs::Output& o : static_cast<Outputs*>(data)->all) {
        if (o.proxy == proxy)
            o.size.scale = factor;
    }
}

void geometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*, int32_t) {}
void done(void*, wl_output*) {}
void text(void*, wl_output*, const char*) {}

// The fields are in wl_output_listener's order, with the output's name and description both going
// to text.
const wl_output_listener outputListener{geometry, mode, done, scale, text, text};

void global(void* data, wl_registry* registry, uint32_t id, const char* interface, uint32_t version)
{
    auto* outputs = static_cast<Outputs*>(data);
    const WaylandLibrary& wl = outputs->wayland;
    if (std::string(interface) != wl.outputInterface->name)
        return;
    wl_proxy* proxy =
        wl.bind(reinterpret_cast<wl_proxy*>(registry), id, *wl.outputInterface, std::min(version, 2u));
    outputs->all.push_back({reinterpret_cast<wl_output*>(proxy), {}});
    // The listener's data is the whole Outputs rather than this entry, so a later push_back that
    // moves the entries leaves no callback with a stale pointer.
    wl.addListener(proxy, reinterpret_cast<void (**)(void)>(const_cast<wl_output_listener*>(&outputListener)),
                   outputs);
}

void globalRemoved(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener{global, globalRemoved};

std::optional<ScreenSize> waylandScreen(const std::string& name)
{
    const WaylandLibrary* wl = wayland();
    if (!wl)
        return std::nullopt;
    wl_display* display = wl->connect(name.c_str());
    if (!display)
        return std::nullopt;
    Outputs outputs{*wl, {}};
    wl_proxy* registry = wl->registry(display);
    wl->addListener(registry, reinterpret_cast<void (**)(void)>(const_cast<wl_registry_listener*>(&registryListener)),
                    &outputs);
    // The first round trip announces the outputs, the second their modes.
    wl->roundtrip(display);
    // Each output bound during the first round trip answers the binding with its mode and scale,
    // which the second waits for.
    wl->roundtrip(display);
    std::optional<ScreenSize> largest;
    for (const Outputs::Output& o : outputs.all) {
        // The areas are multiplied in 64 bits, so that no int32 product overflows: 3840×2160 =
        // 8294400 beats 2560×1440 = 3686400. On a tie the first output stays.
        if (!largest || 1LL * o.size.width * o.size.height > 1LL * largest->width * largest->height)
            largest = o.size;
        wl->destroy(reinterpret_cast<wl_proxy*>(o.proxy));
    }
    wl->destroy(registry);
    wl->disconnect(display);
    return largest;
}

} // namespace

std::optional<ScreenSize> largestScreen(const Display& display)
{
    // Any kind but X11 is probed as Wayland.
    return display.kind == Display::Kind::X11 ? x11Screen(display.name) : waylandScreen(display.name);
}

} // namespace platform::qt
