#pragma once

#include "ui/colour.h"
#include "ui/twips.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// A plain picture in memory: 32 bits a pixel, rows from the top. A pixel is
// 0xFFRRGGBB, which on a little-endian machine lies in memory as the bytes
// blue, green, red, 255: the layout of Qt's RGB32 images and of a top-down
// 32-bit Windows bitmap alike, so every binding can show a surface as it is.

namespace ui {

using Pixel = std::uint32_t;

constexpr Pixel toPixel(Rgb rgb)
{
    return 0xFF000000u | (Pixel(rgb.r) << 16) | (Pixel(rgb.g) << 8) | Pixel(rgb.b);
}

constexpr Pixel toPixel(Colour colour)
{
    return toPixel(colour.rgb());
}

constexpr PixelRect intersected(const PixelRect& a, const PixelRect& b)
{
    PixelRect r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    return r.x0 < r.x1 && r.y0 < r.y1 ? r : PixelRect{};
}

constexpr bool isEmpty(const PixelRect& r)
{
    return r.x0 >= r.x1 || r.y0 >= r.y1;
}

constexpr PixelRect united(const PixelRect& a, const PixelRect& b)
{
    if (isEmpty(a))
        return b;
    if (isEmpty(b))
        return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

constexpr PixelRect translated(const PixelRect& r, int dx, int dy)
{
    return {r.x0 + dx, r.y0 + dy, r.x1 + dx, r.y1 + dy};
}

constexpr bool contains(const PixelRect& r, int x, int y)
{
    return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1;
}

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Pixel fill = 0xFF000000u)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill)
    {
    }

    int width() const { return width_; }
    int height() const { return height_; }
    PixelRect rect() const { return {0, 0, width_, height_}; }
    bool empty() const { return pixels_.empty(); }

    Pixel* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Pixel* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    Pixel at(int x, int y) const { return row(y)[x]; }
    void set(int x, int y, Pixel p) { row(y)[x] = p; }
    const Pixel* data() const { return pixels_.data(); }
    Pixel* data() { return pixels_.data(); }

    // Fills the part of `area` that lies on the surface.
    void fill(const PixelRect& area, Pixel pixel)
    {
        const PixelRect r = intersected(area, rect());
        for (int y = r.y0; y < r.y1; ++y)
            std::fill(row(y) + r.x0, row(y) + r.x1, pixel);
    }

    bool operator==(const Surface&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace ui
