#pragma once

// Positions and sizes of the whole interface are in twips, 1/1440 inch.
// The show is laid out at 15 twips to a pixel.
//
// Pixels are found per edge, not per size: a control covers the pixel
// columns from floor(left / 15) up to, not including, floor((left + width) / 15).
// Converting each edge on its own keeps neighbouring controls and the
// pictures beneath them meeting exactly, where rounding a width would let
// them drift apart by a pixel.

namespace ui {

using Twips = int;

inline constexpr Twips twipsPerPixel = 15;

// floor(t / 15), also for the negative positions of lines that start
// above their container.
constexpr int pixelEdge(Twips t)
{
    return t >= 0 ? t / twipsPerPixel : -((-t + twipsPerPixel - 1) / twipsPerPixel);
}

struct Bounds {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;

    constexpr Twips right() const { return left + width; }
    constexpr Twips bottom() const { return top + height; }
};

// A rectangle in whole pixels, end exclusive.
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    constexpr int width() const { return x1 - x0; }
    constexpr int height() const { return y1 - y0; }
    constexpr bool operator==(const PixelRect&) const = default;
};

constexpr PixelRect toPixels(const Bounds& b)
{
    return {pixelEdge(b.left), pixelEdge(b.top), pixelEdge(b.right()), pixelEdge(b.bottom())};
}

} // namespace ui
