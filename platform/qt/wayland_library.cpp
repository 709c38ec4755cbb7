/*
 * Loads the Wayland client library at run time and resolves the functions and interface objects
 * the program uses into one static table. registry() and bind() send their protocol requests
 * through the resolved marshal function, because the header's inline versions would call the
 * library directly. wayland() loads the library on its first call, and every later call returns
 * the same pointer or nullptr.
 */
#include "platform/qt/wayland_library.h"

#include "platform/qt/loaded_library.h"

#include <dlfcn.h>

namespace platform::qt {

namespace {

// The protocol's request numbers (wayland.xml).
constexpr std::uint32_t displayGetRegistry = 1;
constexpr std::uint32_t registryBind = 0;

} // namespace

wl_proxy* WaylandLibrary::registry(wl_display* display) const
{
    auto* proxy = reinterpret_cast<wl_proxy*>(display);
    // The new registry takes the display's version; the trailing nullptr stands for the new id,
    // which the library fills in.
    return marshal_(proxy, displayGetRegistry, registryInterface, version_(proxy), 0, nullptr);
}

wl_proxy* WaylandLibrary::bind(wl_proxy* registry, std::uint32_t name, const wl_interface& interface,
                               std::uint32_t version) const
{
    // On the wire, bind carries the global's name, then the interface's name and version, then the
    // new id that nullptr stands for.
    return marshal_(registry, registryBind, &interface, version, 0, name, interface.name, version, nullptr);
}

const WaylandLibrary* wayland()
{
    // A function-local static runs this lambda once, even across threads. A failure is kept as
    // nullptr, so no later call tries the load again.
    static const WaylandLibrary* const loaded = [] () -> const WaylandLibrary* {
        void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!library)
            return nullptr;
        // Static, so the returned pointer outlives the lambda; the library handle is never closed.
        static WaylandLibrary functions;
        // One missing symbol makes the whole library count as absent.
        const bool found = resolve(library, "wl_display_connect", functions.connect) &&
                           resolve(library, "wl_display_roundtrip", functions.roundtrip) &&
                           resolve(library, "wl_display_disconnect", functions.disconnect) &&
                           resolve(library, "wl_proxy_add_listener", functions.addListener) &&
                           resolve(library, "wl_proxy_destroy", functions.destroy) &&
                           resolve(library, "wl_proxy_marshal_flags", functions.marshal_) &&
                           resolve(library, "wl_proxy_get_version", functions.version_) &&
                           resolve(library, "wl_registry_interface", functions.registryInterface) &&
                           resolve(library, "wl_output_interface", functions.outputInterface);
        return found ? &functions : nullptr;
    }();
    return loaded;
}

} // namespace platform::qt
