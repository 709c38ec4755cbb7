#pragma once

#include <wayland-client-core.h>

#include <cstdint>

// The Wayland client library, loaded only when the program looks at a
// Wayland display's screens before Qt starts (a scale setting asks for
// it): on X11 the program then maps neither it nor libffi, which it
// brings along. The requests the protocol's header would make inline are
// made here through the loaded functions.

namespace platform::qt {

class WaylandLibrary {
public:
    decltype(&wl_display_connect) connect = nullptr;
    decltype(&wl_display_roundtrip) roundtrip = nullptr;
    decltype(&wl_display_disconnect) disconnect = nullptr;
    decltype(&wl_proxy_add_listener) addListener = nullptr;
    decltype(&wl_proxy_destroy) destroy = nullptr;
    const wl_interface* registryInterface = nullptr;
    const wl_interface* outputInterface = nullptr;

    // wl_display.get_registry.
    wl_proxy* registry(wl_display* display) const;
    // wl_registry.bind of the global `name` as `interface`.
    wl_proxy* bind(wl_proxy* registry, std::uint32_t name, const wl_interface& interface,
                   std::uint32_t version) const;

private:
    friend const WaylandLibrary* wayland();
    decltype(&wl_proxy_marshal_flags) marshal_ = nullptr;
    decltype(&wl_proxy_get_version) version_ = nullptr;
};

// The library's functions, or nullptr where it is not installed. Loaded
// once, and kept for the life of the program.
const WaylandLibrary* wayland();

} // namespace platform::qt
