/*
 * Loads the embedded face once, then for each font chooses between the face's strikes and Qt's
 * fonts by whether a strike has that font's cell height. measure and draw follow the same choice,
 * so measured sizes match drawn text.
 */
#include "ui/qt/typeface.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <cstdio>

namespace ui::qt {

namespace {

QByteArray embeddedFace()
{
    QFile file(QStringLiteral(":/fonts/ms_sans_serif.ttf"));
    // Without the resource the face gets empty data, has no strikes, and every font falls back to
    // Qt.
    if (!file.open(QIODevice::ReadOnly)) {
        std::fputs("quorvel: this build carries no \"MS Sans Serif\"; texts fall back to the system's fonts.\n",
                   stderr);
        return {};
    }
    return file.readAll();
}

} // namespace

Typeface::Typeface() : face_(embeddedFace()) {}

int Typeface::cellHeight(const Font& font)
{
    // 8.25 points is 8.25 * 96 / 72 = 11 pixels an em, * 1.2 = 13.2, rounded to 13; 9.75 points
    // gives 15.6, rounded to 16.
    return static_cast<int>(std::lround(font.points * 96.0 / 72.0 * 1.2));
}

bool Typeface::ownsStrike(const Font& font) const
{
    return face_.hasStrike(cellHeight(font));
}

QFont Typeface::qfont(const Font& font) const
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(cellHeight(font));
    f.setBold(font.bold);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QSize Typeface::measure(const QString& text, const Font& font)
{
    if (ownsStrike(font))
        return face_.measure(text, cellHeight(font), font.bold);
    const QFontMetrics metrics(qfont(font));
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void Typeface::draw(QPainter& painter, const QRect& rect, Align align, const QString& text, const Font& font,
                    const QColor& colour)
{
    if (!ownsStrike(font)) {
        painter.setFont(qfont(font));
        painter.setPen(colour);
        // The fallback draws a single line from the top, centred only when Align::Centre asks.
        painter.drawText(rect, Qt::AlignTop | Qt::TextSingleLine | (align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft),
                         text);
        return;
    }
    // Centring offsets by half the spare width, which is negative when the text is wider than the
    // rectangle; the clip then cuts both sides.
    const int x = align == Align::Centre
                      ? rect.left() + (rect.width() - face_.measure(text, cellHeight(font), font.bold).width()) / 2
                      : rect.left();
    painter.save();
    // Clipping keeps the line image inside the rectangle, and save and restore return the
    // painter's previous clip.
    painter.setClipRect(rect, Qt::IntersectClip);
    face_.draw(painter, QPoint(x, rect.top()), text, cellHeight(font), font.bold, colour);
    painter.restore();
}

} // namespace ui::qt
