/*
 * Loads libcanberra at run time and fills one static table with the seven context functions the
 * bell uses, handing it out only when every one is found.
 */
#include "platform/qt/canberra_library.h"

#include "platform/qt/loaded_library.h"

#include <dlfcn.h>

namespace platform::qt {

namespace {

const CanberraLibrary* load()
{
    // RTLD_LOCAL keeps the library's symbols out of the global namespace; RTLD_LAZY binds each
    // function on its first call.
    void* library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return nullptr;
    static CanberraLibrary functions;
    const bool found = resolve(library, "ca_context_create", functions.create) &&
                       resolve(library, "ca_context_destroy", functions.destroy) &&
                       resolve(library, "ca_context_set_driver", functions.setDriver) &&
                       resolve(library, "ca_context_change_device", functions.changeDevice) &&
                       resolve(library, "ca_context_change_props", functions.changeProps) &&
                       resolve(library, "ca_context_open", functions.open) &&
                       resolve(library, "ca_context_play", functions.play);
    return found ? &functions : nullptr;
}

} // namespace

const CanberraLibrary* canberra()
{
    // The function-local static runs load() once, so dlopen is tried only on the first call, even
    // when it fails.
    static const CanberraLibrary* const loaded = load();
    return loaded;
}

} // namespace platform::qt
