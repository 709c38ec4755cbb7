/*
 * Loads a FreeType face from the font bytes held in data_, records each of its fixed-size bitmap
 * strikes under its cell height, and renders text from those strikes as hard-edged pixels. measure
 * and draw look up the strike for a pixel size and take each character from glyph(), which renders
 * it on first use and caches it for every later call. draw composes the whole line into one image
 * in the text's colour and paints it with a single drawImage. glyph reselects the strike on the
 * shared face before each load, so calls for different sizes can be mixed in any order.
 */
#include "ui/qt/bitmap_face.h"

#include <QPainter>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace ui::qt {

// FT_New_Memory_Face reads the bytes in place, so data_ must stay alive and unchanged for as long
// as face_ exists.
BitmapFace::BitmapFace(QByteArray fontData) : data_(std::move(fontData))
{
    // On empty data or a failed library start no strike is recorded, so hasStrike is false for
    // every size and callers fall back to Qt's fonts.
    if (data_.isEmpty() || FT_Init_FreeType(&library_) != 0)
        return;
    if (FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(data_.constData()), data_.size(), 0, &face_) !=
        0) {
        // Reset so that the destructor does not pass a face that never opened to FT_Done_Face.
        face_ = nullptr;
        return;
    }
    for (int i = 0; i < face_->num_fixed_sizes; ++i) {
        if (FT_Select_Size(face_, i) != 0)
            continue;
        // Metrics are 26.6 fixed point, so >> 6 gives whole pixels, and the descender is negative:
        // ascender 704 (11 px) with descender -128 (-2 px) gives a 13-pixel cell. A later strike
        // with the same height replaces an earlier one.
        const FT_Size_Metrics& m = face_->size->metrics;
        const int ascent = static_cast<int>(m.ascender >> 6);
        const int height = ascent - static_cast<int>(m.descender >> 6);
        strikes_[height] = {i, ascent, height};
    }
}

BitmapFace::~BitmapFace()
{
    if (face_)
        FT_Done_Face(face_);
    if (library_)
        FT_Done_FreeType(library_);
}

bool BitmapFace::hasStrike(int pixelSize) const
{
    return strike(pixelSize) != nullptr;
}

// Only an exact cell height matches; there is no nearest-size fallback.
const BitmapFace::Strike* BitmapFace::strike(int pixelSize) const
{
    const auto it = strikes_.find(pixelSize);
    return it == strikes_.end() ? nullptr : &it->second;
}

// Latin-1 glyphs sit at strike.index * 256 + character, so strike 1 and 'A' (65) use slot 321. The
// table grows only when a strike's block is first touched, before any slot in it is taken, so
// within one measure or draw call on one strike, earlier returned references stay valid. Glyphs
// from 256 upwards live in the map, whose references never move.
const BitmapFace::Glyph& BitmapFace::glyph(const Strike& strike, char32_t character)
{
    std::optional<Glyph>* slot = nullptr;
    if (character < 256) {
        const auto at = static_cast<std::size_t>(strike.index) * 256 + character;
        if (latin_.size() <= at)
            latin_.resize((static_cast<std::size_t>(strike.index) + 1) * 256);
        slot = &latin_[at];
        if (*slot)
            return **slot;
    } else if (const auto it = others_.find({strike.index, character}); it != others_.end()) {
        return it->second;
    }

    // If the size or the character fails to load, g keeps its empty mask and zero advance, so the
    // character takes no width and draws nothing. It is cached that way.
    Glyph g;
    if (FT_Select_Size(face_, strike.index) == 0 &&
        FT_Load_Char(face_, character, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0) {
        const FT_GlyphSlot slot = face_->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.advance = static_cast<int>(slot->advance.x >> 6);
        g.mask = QImage(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), QImage::Format_Grayscale8);
        g.mask.fill(0);
        for (unsigned y = 0; y < bitmap.rows; ++y) {
            // Rows step by pitch, which FreeType allows to be negative, hence the signed offset.
            const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
            uchar* out = g.mask.scanLine(static_cast<int>(y));
            for (unsigned x = 0; x < bitmap.width; ++x) {
                // Mono bitmaps pack eight pixels a byte, most significant bit first: x = 10 reads
                // byte 1 with mask 0x80 >> 2 = 0x20. Any other pixel mode is taken as grey and
                // thresholded at 128.
                const bool set = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x / 8] & (0x80 >> (x % 8))) != 0
                                                                         : row[x] >= 128;
                out[x] = set ? 1 : 0;
            }
        }
    }
    // slot is set only on the Latin-1 path, so everything else goes to the map.
    if (slot)
        return slot->emplace(std::move(g));
    return others_.emplace(std::make_pair(strike.index, character), std::move(g)).first->second;
}

QSize BitmapFace::measure(const QString& text, int pixelSize, bool bold)
{
    const Strike* s = strike(pixelSize);
    if (!s)
        return {};
    int width = 0;
    for (const char32_t c : text.toUcs4())
        width += glyph(*s, c).advance + (bold ? 1 : 0);
    return {width, s->height};
}

void BitmapFace::draw(QPainter& painter, QPoint topLeft, const QString& text, int pixelSize, bool bold,
                      const QColor& colour)
{
    const Strike* s = strike(pixelSize);
    if (!s || text.isEmpty())
        return;
    std::vector<const Glyph*> glyphs;
    glyphs.reserve(static_cast<std::size_t>(text.size()));
    int width = 0;
    for (const char32_t c : text.toUcs4()) {
        glyphs.push_back(&glyph(*s, c));
        width += glyphs.back()->advance + (bold ? 1 : 0);
    }
    // The whole line as one image in the text's colour, so that it costs one
    // blit however long it is.
    QImage line(width + 1, s->height, QImage::Format_ARGB32_Premultiplied);
    line.fill(Qt::transparent);
    const QRgb ink = colour.rgb();
    int x = 0;
    for (const Glyph* g : glyphs) {
        for (int gy = 0; gy < g->mask.height(); ++gy) {
            // A glyph's top is counted upwards from the baseline, so its first row lands at ascent
            // - top: ascent 11 and top 9 start it at row 2. Rows outside the cell are dropped.
            const int y = s->ascent - g->top + gy;
            if (y < 0 || y >= line.height())
                continue;
            const uchar* in = g->mask.constScanLine(gy);
            auto* out = reinterpret_cast<QRgb*>(line.scanLine(y));
            for (int gx = 0; gx < g->mask.width(); ++gx) {
                if (!in[gx])
                    continue;
                // Pixels outside the line image are skipped; bold sets the pixel to the right as
                // well, striking the glyph twice a pixel apart.
                const int px = x + g->left + gx;
                if (px >= 0 && px < line.width())
                    out[px] = ink;
                if (bold && px + 1 >= 0 && px + 1 < line.width())
                    out[px + 1] = ink;
            }
        }
        // Advances include bold's extra pixel, exactly as in measure.
        x += g->advance + (bold ? 1 : 0);
    }
    // The line is drawn at its cell top-left, so the painter's clip alone limits what shows.
    painter.drawImage(topLeft, line);
}

} // namespace ui::qt
