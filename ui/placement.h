#pragma once

#include "ui/twips.h"

// Where the window goes on the screen. Every binding places its window by
// this one rule.

namespace ui {

struct Position {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Position&) const = default;
};

// The top-left corner of a frame `width` x `height` (title bar and border
// included) centred on the work area, then moved right and down as far as
// it takes to keep that corner on the work area: on a screen too small for
// the whole window the title bar and its close control stay in reach, and
// what does not fit hangs off the right and bottom edges.
constexpr Position placeFrame(const PixelRect& workArea, int width, int height)
{
    const int x = workArea.x0 + (workArea.width() - width) / 2;
    const int y = workArea.y0 + (workArea.height() - height) / 2;
    return {x < workArea.x0 ? workArea.x0 : x, y < workArea.y0 ? workArea.y0 : y};
}

} // namespace ui
