#include "ui/qt/typeface.h"

#include "ui/qt/classic_look.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>

namespace ui::qt {

const ClassicFont& Typeface::classic(const Font& font)
{
    const auto key = std::make_pair(font.points, font.bold);
    auto it = fonts_.find(key);
    if (it == fonts_.end())
        it = fonts_.emplace(key, toClassicFont(font)).first;
    return it->second;
}

const QRawFont* Typeface::strike(const Font& font)
{
    const QFont& qfont = classic(font).font;
    const int size = qfont.pixelSize();
    auto it = strikes_.find(size);
    if (it == strikes_.end()) {
        QRawFont raw(QStringLiteral(":/fonts/ms_sans_serif.ttf"), size, QFont::PreferFullHinting);
        // Only the face's own strikes: a scaled stand-in would blur.
        if (!raw.isValid() || raw.familyName() != qfont.family() || raw.pixelSize() != size)
            raw = QRawFont();
        it = strikes_.emplace(size, raw).first;
    }
    return it->second.isValid() ? &it->second : nullptr;
}

QSize Typeface::measure(const QString& text, const Font& font)
{
    const ClassicFont& classic = this->classic(font);
    const QRawFont* raw = strike(font);
    if (!raw) {
        const QFontMetrics metrics(classic.font);
        return {metrics.horizontalAdvance(text), metrics.height()};
    }
    const QList<quint32> glyphs = raw->glyphIndexesForString(text);
    qreal width = 0;
    for (const QPointF& advance : raw->advancesForGlyphIndexes(glyphs))
        width += advance.x() + (classic.overstrike ? 1 : 0);
    return {qRound(width), qRound(raw->ascent() + raw->descent())};
}

void Typeface::draw(QPainter& painter, const QRect& rect, Align align, bool wrap, const QString& text,
                    const Font& font)
{
    const ClassicFont& classic = this->classic(font);
    const QRawFont* raw = strike(font);
    // Wrapped text needs Qt's layout; no label of the show wraps in practice.
    if (!raw || wrap) {
        painter.setFont(classic.font);
        const int flags = Qt::AlignTop | (align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                          (wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
        const QRect first = classic.overstrike && align == Align::Centre ? rect.translated(-1, 0) : rect;
        painter.drawText(first, flags, text);
        if (classic.overstrike)
            painter.drawText(first.translated(1, 0), flags, text);
        return;
    }
    const QList<quint32> glyphs = raw->glyphIndexesForString(text);
    const QList<QPointF> advances = raw->advancesForGlyphIndexes(glyphs);
    const int width = measure(text, font).width();
    qreal x = rect.left() + (align == Align::Centre ? (rect.width() - width) / 2 : 0);
    const qreal baseline = rect.top() + raw->ascent();
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    for (const QPointF& advance : advances) {
        positions.append(QPointF(x, baseline));
        x += advance.x() + (classic.overstrike ? 1 : 0);
    }
    QGlyphRun run;
    run.setRawFont(*raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(0, 0), run);
    if (classic.overstrike)
        painter.drawGlyphRun(QPointF(1, 0), run);
}

} // namespace ui::qt
