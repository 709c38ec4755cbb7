#pragma once

#include "platform/qt/environment.h"

#include <optional>

// The largest screen of a display, read over a short connection of the
// program's own before Qt opens the display: needed only where the
// environment asks Qt to scale, to tell whether the window would still
// fit. Qt itself knows the screens only once it has applied the scale.

namespace platform::qt {

struct ScreenSize {
    int width = 0;  // device pixels
    int height = 0;
    // The desktop's own scale, which Qt multiplies the environment's by:
    // Xft.dpi over 96 on X11, the output's scale on Wayland.
    double scale = 1;
};

// Nothing where the display cannot be reached; Qt will say so.
std::optional<ScreenSize> largestScreen(const Display& display);

} // namespace platform::qt
