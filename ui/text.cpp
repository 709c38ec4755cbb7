/*
 * Measures and inks captions in the show's bitmap face. Both measure and draw pick a strike from
 * the font's cell height, walk the UTF-8 caption one code point at a time and move a pen by each
 * glyph's advance, plus one pixel when bold, so a drawn caption is exactly as wide as measured.
 * Draw also calls measure to keep its ink inside the line's cell.
 */
#include "ui/text.h"

#include "ui/glyphs.h"

#include <cmath>

namespace ui::text {

namespace {

const glyphs::Strike& strikeFor(const Font& font)
{
    // A font whose cell reaches the larger strike's height takes that strike; any smaller font
    // takes the first.
    return cellHeight(font) >= glyphs::strikes[1].height ? glyphs::strikes[1] : glyphs::strikes[0];
}

// Decodes UTF-8 one code point at a time; a broken sequence reads as one
// unknown character per byte, which the face draws as its missing glyph.
template <typename Each>
void forEachCodePoint(std::string_view s, Each each)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        // The sequence must end within the string, so a lead byte whose continuation bytes are cut
        // off by the end counts as broken.
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            ok = (cont & 0xC0) == 0x80;
            c = (c << 6) | (cont & 0x3F);
        }
        if (!ok) {
            each(char32_t{0xFFFD});
            // Only the lead byte is consumed, so the next byte is read again as a lead byte.
            ++i;
            continue;
        }
        each(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
}

} // namespace

int cellHeight(const Font& font)
{
    // At 8.25 points: 8.25 × 96 / 72 = 11 pixels to the em, and × 1.2 = 13.2, which rounds to 13.
    // At 9.75 points: 13 × 1.2 = 15.6, which rounds to 16.
    return static_cast<int>(std::lround(font.points * 96.0 / 72.0 * 1.2));
}

Size measure(std::string_view caption, const Font& font)
{
    const glyphs::Strike& strike = strikeFor(font);
    int width = 0;
    forEachCodePoint(caption, [&](char32_t c) { width += strike.glyph(c).advance + (font.bold ? 1 : 0); });
    return {width, strike.height};
}

void draw(Surface& surface, int x, int y, std::string_view caption, const Font& font, Pixel ink,
          const PixelRect& clip)
{
    const glyphs::Strike& strike = strikeFor(font);
    const int bold = font.bold ? 1 : 0;
    // Ink stays within the line's cell and the pixel that bold adds at its
    // end, like a line drawn whole and then laid down.
    const PixelRect cell{x, y, x + measure(caption, font).width + 1, y + strike.height};
    const PixelRect area = intersected(intersected(cell, clip), surface.rect());
    if (isEmpty(area))
        return;
    int pen = x;
    forEachCodePoint(caption, [&](char32_t c) {
        const glyphs::Glyph& g = strike.glyph(c);
        for (int gy = 0; gy < g.rows; ++gy) {
            // The glyph's first row lies g.top rows above the row that is strike.ascent below the
            // cell's top.
            const int py = y + strike.ascent - g.top + gy;
            if (py < area.y0 || py >= area.y1)
                continue;
            Pixel* row = surface.row(py);
            for (int gx = 0; gx < g.width; ++gx) {
                if (!strike.inked(g, gx, gy))
                    continue;
                // This is one column normally; with bold it is the same pixel and the one to its
                // right.
                for (int px = pen + g.left + gx; px <= pen + g.left + gx + bold; ++px) {
                    if (px >= area.x0 && px < area.x1)
                        row[px] = ink;
                }
            }
        }
        // The pen moves on even for glyphs that are wholly clipped, so later glyphs keep their
        // places.
        pen += g.advance + bold;
    });
}

} // namespace ui::text
