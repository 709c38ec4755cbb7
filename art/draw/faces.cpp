/*
 * Loads fixed font files as raw fonts at fixed pixel sizes and draws text as glyph runs placed by
 * hand. layOut turns a string into glyph indexes and x positions from the font's own advances.
 * textWidth and drawText both go through it, so a measured width matches what is drawn. Bold is
 * made by drawing the same run twice, one pixel apart, with one pixel added to each advance,
 * rather than by loading a bold face. The Faces that loadFaces returns are what the drawing
 * functions take.
 */
#include "faces.h"

#include <QFileInfo>
#include <QGlyphRun>
#include <QPainter>

#include <stdexcept>

namespace drawart {

namespace {

// The package is named in the message so that whoever redraws the pictures
// knows what to install.
QRawFont loadFace(const char* path, const char* package, qreal pixelSize, QFont::HintingPreference hinting)
{
    const QString file = QString::fromUtf8(path);
    // Checking that the file exists first allows a message that names the package to install. A
    // file that exists but will not load gets the plainer message below.
    if (!QFileInfo::exists(file)) {
        throw std::runtime_error(std::string("missing font file ") + path + " (Debian package "
                                 + package + ")");
    }
    QRawFont face(file, pixelSize, hinting);
    if (!face.isValid()) {
        throw std::runtime_error(std::string("cannot load font file ") + path);
    }
    return face;
}

QGlyphRun layOut(const QRawFont& face, const QString& text, Weight weight, qreal* width)
{
    const QList<quint32> glyphs = face.glyphIndexesForString(text);
    const QList<QPointF> advances = face.advancesForGlyphIndexes(glyphs);
    // Bold is struck twice, one pixel apart, so each glyph's ink is a pixel wider. Each advance
    // grows by one to keep the letters from touching.
    const qreal extra = weight == Weight::Bold ? 1.0 : 0.0;
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    qreal x = 0;
    for (const QPointF& advance : advances) {
        positions.append(QPointF(x, 0));
        x += advance.x() + extra;
    }
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    *width = x;
    return run;
}

} // namespace

Faces loadFaces()
{
    constexpr const char* sansFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";
    Faces faces;
    // The sans faces use full hinting at each size; the serif face gets vertical hinting only.
    faces.sans13 = loadFace(sansFile, "fonts-wine", 13, QFont::PreferFullHinting);
    faces.sans16 = loadFace(sansFile, "fonts-wine", 16, QFont::PreferFullHinting);
    faces.sans20 = loadFace(sansFile, "fonts-wine", 20, QFont::PreferFullHinting);
    faces.serif = loadFace("/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed.ttf",
                           "fonts-dejavu-extra", 15, QFont::PreferVerticalHinting);
    return faces;
}

int textWidth(const QRawFont& face, const QString& text, Weight weight)
{
    qreal width = 0;
    layOut(face, text, weight, &width);
    return qRound(width);
}

int drawText(QPainter& painter, const QRawFont& face, QPoint topLeft, const QString& text,
             QColor colour, Weight weight)
{
    qreal width = 0;
    const QGlyphRun run = layOut(face, text, weight, &width);
    // Glyph run positions sit on the baseline, so the top-left is moved down by the ascent. The
    // ascent is rounded, so the baseline falls on a whole pixel row.
    const QPointF baseline(topLeft.x(), topLeft.y() + qRound(face.ascent()));
    painter.save();
    painter.setPen(colour);
    painter.drawGlyphRun(baseline, run);
    if (weight == Weight::Bold) {
        painter.drawGlyphRun(baseline + QPointF(1, 0), run);
    }
    painter.restore();
    return qRound(width);
}

int drawTextCentred(QPainter& painter, const QRawFont& face, int centreX, int top,
                    const QString& text, QColor colour, Weight weight)
{
    // Integer halving places the left edge: a width of 75 centred on x 100 gives a left edge of
    // 63.
    const int left = centreX - textWidth(face, text, weight) / 2;
    drawText(painter, face, QPoint(left, top), text, colour, weight);
    return left;
}

} // namespace drawart
