#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <map>
#include <optional>
#include <vector>
#include <utility>

class QPainter;

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace ui::qt {

// The "MS Sans Serif" bitmap face, its strikes drawn pixel for pixel
// straight from the font data with FreeType.
//
// Going through Qt's fonts would do the same less well and cost more: Qt
// matches only the face's first strike, and any use of its font system
// first loads the desktop's whole font configuration, which alone takes
// longer than the rest of the program's start. The face has no bold;
// bold is struck twice a pixel apart with every advance a pixel wider, as
// the desktop the show imitates draws bold for such faces.
class BitmapFace {
public:
    // Empty data leaves the face invalid; callers then use Qt's fonts.
    explicit BitmapFace(QByteArray fontData);
    ~BitmapFace();
    BitmapFace(const BitmapFace&) = delete;
    BitmapFace& operator=(const BitmapFace&) = delete;

    // Whether the face has a strike of exactly this cell height.
    bool hasStrike(int pixelSize) const;

    QSize measure(const QString& text, int pixelSize, bool bold);
    // Draws with the text's cell top-left at `topLeft`.
    void draw(QPainter& painter, QPoint topLeft, const QString& text, int pixelSize, bool bold, const QColor& colour);

private:
    struct Glyph {
        QImage mask; // 1 where the glyph sets a pixel
        int left = 0;
        int top = 0; // from the baseline, upwards
        int advance = 0;
    };
    struct Strike {
        int index = -1;
        int ascent = 0;
        int height = 0;
    };

    const Strike* strike(int pixelSize) const;
    const Glyph& glyph(const Strike& strike, char32_t character);

    QByteArray data_;
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    std::map<int, Strike> strikes_; // by cell height
    // Latin-1 glyphs in a table, one block of 256 a strike; the rest by key.
    std::vector<std::optional<Glyph>> latin_;
    std::map<std::pair<int, char32_t>, Glyph> others_;
};

} // namespace ui::qt
