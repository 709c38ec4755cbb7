#pragma once

#include "ui/surface.h"

#include <vector>

// The show recorded as a film on virtual time: a full first frame, then
// only the rectangle that each later moment changed, each frame with how
// long it stays. A moment that changes no pixel, such as a row of binary
// digits given the pattern it already shows, makes no frame; its time goes
// to the frame before.

namespace film {

struct Frame {
    ui::PixelRect area;             // where on the window, in pixels
    std::vector<ui::Pixel> pixels;  // the area's pixels, rows from the top
    int startMs = 0;
    int durationMs = 0;
};

struct Film {
    int width = 0;
    int height = 0;
    std::vector<Frame> frames;
};

// Plays the whole show by the script in film/script.h.
Film record();

} // namespace film
