#pragma once

#include <canberra.h>

// libcanberra, loaded the first time a bell sound is made rather than with
// the program: only Wayland needs it, and on X11, where the display rings
// its own bell, the program then maps neither it nor the sound libraries
// it brings along.

namespace platform::qt {

struct CanberraLibrary {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_set_driver) setDriver = nullptr;
    decltype(&ca_context_change_device) changeDevice = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_play) play = nullptr;
};

// The library's functions, or nullptr where it is not installed. Loaded
// once, and kept for the life of the program.
const CanberraLibrary* canberra();

} // namespace platform::qt
