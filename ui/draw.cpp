/*
 * Draws bevel rings, button and window edges, and baked pictures onto a surface, intersecting
 * every fill with the caller's clip so only pixels inside it change.
 */
#include "ui/draw.h"

#include "ui/colour.h"

namespace ui::draw {

void ring(Surface& s, const PixelRect& r, const PixelRect& clip, Pixel topLeft, Pixel bottomRight)
{
    // The top row stops a pixel short of the right end and the left column a pixel short of the
    // bottom, so both far corners take bottomRight: for r {0,0,4,3} the top row is x 0 to 2.
    s.fill(intersected({r.x0, r.y0, r.x1 - 1, r.y0 + 1}, clip), topLeft);
    s.fill(intersected({r.x0, r.y0, r.x0 + 1, r.y1 - 1}, clip), topLeft);
    s.fill(intersected({r.x0, r.y1 - 1, r.x1, r.y1}, clip), bottomRight);
    s.fill(intersected({r.x1 - 1, r.y0, r.x1, r.y1}, clip), bottomRight);
}

void bevel(Surface& s, const PixelRect& r, const PixelRect& clip, bool pushed)
{
    const Pixel highlight = toPixel(colours::buttonHighlight);
    const Pixel light = toPixel(colours::light);
    const Pixel shadow = toPixel(colours::buttonShadow);
    const Pixel dark = toPixel(colours::darkShadow);
    // Pushed, each ring's two colours trade places.
    if (pushed) {
        ring(s, r, clip, dark, highlight);
        ring(s, inset(r, 1), clip, shadow, light);
    } else {
        ring(s, r, clip, highlight, dark);
        ring(s, inset(r, 1), clip, light, shadow);
    }
}

void raisedEdge(Surface& s, const PixelRect& r, const PixelRect& clip)
{
    ring(s, r, clip, toPixel(colours::light), toPixel(colours::darkShadow));
    ring(s, inset(r, 1), clip, toPixel(colours::buttonHighlight), toPixel(colours::buttonShadow));
}

void picture(Surface& s, const pictures::Baked& picture, int x, int y, const PixelRect& clip)
{
    // Clipping to the picture placed at (x, y) as well keeps column - x and row - y inside the
    // picture.
    const PixelRect area = intersected(intersected(clip, s.rect()), translated(picture.rect(), x, y));
    for (int row = area.y0; row < area.y1; ++row) {
        Pixel* out = s.row(row);
        for (int column = area.x0; column < area.x1; ++column)
            over(out[column], picture.at(column - x, row - y));
    }
}

} // namespace ui::draw
