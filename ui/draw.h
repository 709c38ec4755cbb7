#pragma once

#include "ui/picture_tables.h"
#include "ui/surface.h"

// The few drawing steps the painter and the window frame share: the rings
// a classic bevel is built of, and a picture laid over what lies beneath.

namespace ui::draw {

constexpr PixelRect inset(const PixelRect& r, int by)
{
    return {r.x0 + by, r.y0 + by, r.x1 - by, r.y1 - by};
}

// One ring of a bevel: the top row and left column in `topLeft`, the bottom
// row and right column, which own the corners, in `bottomRight`.
void ring(Surface& s, const PixelRect& r, const PixelRect& clip, Pixel topLeft, Pixel bottomRight);

// A push button's two-ring bevel, lit from the top left; pushed in, the
// other way round.
void bevel(Surface& s, const PixelRect& r, const PixelRect& clip, bool pushed);

// The raised edge of a window: light grey and black outside, white and
// dark grey inside.
void raisedEdge(Surface& s, const PixelRect& r, const PixelRect& clip);

// `picture` with its top-left corner at (x, y). Pixels with an alpha below
// one half (GIF's transparent ones) leave what lies beneath.
void picture(Surface& s, const pictures::Baked& picture, int x, int y, const PixelRect& clip);

// Lays one picture pixel over a surface pixel, by the rule above.
inline void over(Pixel& out, Pixel in)
{
    if (in >= 0x80000000u)
        out = in | 0xFF000000u;
}

} // namespace ui::draw
