#pragma once

#include <cstdint>

// The strikes of the "MS Sans Serif" bitmap face that the show's texts are
// drawn in, as tables compiled into the program. tools/bake writes
// them from the face when the program is built; nothing reads a font when
// it runs, so every platform draws the very same pixels.

namespace ui::glyphs {

struct Glyph {
    std::int16_t left;    // from the pen to the first column
    std::int16_t top;     // from the baseline up to the first row
    std::int16_t advance; // from this pen to the next
    std::int16_t width;
    std::int16_t rows;
    std::uint16_t first;  // the glyph's first row in its strike's rows
};

struct Strike {
    int height; // the line's cell, ascent and descent
    int ascent;
    const Glyph* glyphs;        // code points 0 to 255
    const std::uint32_t* rows;  // a word a row, bit x set where column x is inked
    const Glyph* missing;       // the face's own glyph for what it lacks

    const Glyph& glyph(char32_t c) const { return c < 256 ? glyphs[c] : *missing; }
    bool inked(const Glyph& g, int x, int y) const { return (rows[g.first + y] >> x) & 1u; }
};

// The 13-pixel strike first, then the 16-pixel one.
extern const Strike strikes[2];

} // namespace ui::glyphs
