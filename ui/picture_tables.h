#pragma once

#include "ui/design.h"
#include "ui/surface.h"

#include <cstddef>
#include <cstdint>

// The pictures the show displays, as tables compiled into the program.
// tools/bake decodes the committed files in art/ into them when the program
// is built (art/pictures.list names each picture's file), as it bakes the
// glyphs: nothing decodes a picture when the program runs, so every
// platform shows the very same pixels and the first frame waits for
// nothing.
//
// A pixel is the surface's 0xAARRGGBB. Where its alpha is below one half
// the picture is transparent and what lies beneath shows (a GIF's
// transparent pixels have alpha 0). A picture of few colours, a GIF, keeps
// one byte a pixel into its palette, which keeps the program small.

namespace ui::pictures {

struct Baked {
    int width = 0;
    int height = 0;
    const Pixel* pixels = nullptr;         // rows from the top; null when paletted
    const Pixel* palette = nullptr;        // a paletted picture's colours
    const std::uint8_t* indices = nullptr; // and its pixels, rows from the top
    const char* file = "";                 // where in art/ it was baked from

    bool empty() const { return width <= 0 || height <= 0; }
    PixelRect rect() const { return {0, 0, width, height}; }
    Pixel at(int x, int y) const
    {
        const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x;
        return pixels ? pixels[i] : palette[indices[i]];
    }
};

// Picture::None is empty.
const Baked& of(Picture which);

// A picture as a surface of its own, for what takes one whole: the window
// icon, the tests.
inline Surface toSurface(const Baked& picture)
{
    Surface s(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            s.set(x, y, picture.at(x, y));
    return s;
}

} // namespace ui::pictures
