#include "emblem.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <array>
#include <cmath>

namespace drawart {

namespace {

// The outline is laid out on a 100 x 120 grid: the leaf above y = 30, the
// body below it, 90 units wide.
QPainterPath body()
{
    QPainterPath apple;
    apple.moveTo(50, 40);                                   // the dip under the stalk
    apple.cubicTo(40, 31, 22, 28, 12, 41);                  // left shoulder
    apple.cubicTo(2, 55, 4, 86, 17, 104);                   // left flank
    apple.cubicTo(25, 116, 35, 122, 43, 117);               // bottom-left lobe
    apple.cubicTo(47, 115, 53, 115, 57, 117);               // the dimple underneath
    apple.cubicTo(65, 122, 75, 116, 83, 104);               // bottom-right lobe
    apple.cubicTo(95, 87, 97, 58, 88, 41);                  // right flank
    apple.cubicTo(78, 28, 60, 31, 50, 40);                  // right shoulder
    apple.closeSubpath();

    // The bite: a round mouthful out of the right flank.
    QPainterPath bite;
    bite.addEllipse(QPointF(101, 68), 15, 16);
    return apple.subtracted(bite);
}

QPainterPath leaf()
{
    QPainterPath shape;
    shape.moveTo(49, 31);
    shape.cubicTo(48, 17, 57, 5, 72, 1);
    shape.cubicTo(73, 15, 64, 28, 49, 31);
    shape.closeSubpath();
    return shape;
}

QTransform toBox(const QRectF& box)
{
    QTransform transform;
    transform.translate(box.left(), box.top());
    transform.scale(box.width() / 100.0, box.height() / 120.0);
    return transform;
}

} // namespace

QPainterPath emblemSilhouette(const QRectF& box)
{
    return toBox(box).map(body().united(leaf()));
}

void drawEmblem(QPainter& painter, const QRectF& box)
{
    const QPainterPath apple = toBox(box).map(body());
    const QPainterPath leafShape = toBox(box).map(leaf());

    // The emblemStripes divide the body's height between them; their borders are
    // rounded to whole device rows.
    const QRectF bounds = apple.boundingRect();
    const QTransform& device = painter.deviceTransform();
    const qreal top = device.map(bounds.topLeft()).y();
    const qreal bottom = device.map(bounds.bottomLeft()).y();

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.fillPath(leafShape, QColor::fromRgba(emblemStripes.front()));
    const auto row = [&](size_t border) {
        return std::floor(top + (bottom - top) * qreal(border) / qreal(emblemStripes.size()) + 0.5);
    };
    const QTransform toLogical = device.inverted();
    for (size_t i = 0; i < emblemStripes.size(); ++i) {
        // The first and last emblemStripes reach past the body so that nothing of
        // it is left unpainted by rounding.
        const qreal from = i == 0 ? top - 100 : row(i);
        const qreal to = i + 1 == emblemStripes.size() ? bottom + 100 : row(i + 1);
        painter.save();
        painter.setClipRect(toLogical.mapRect(QRectF(-1e4, from, 2e4, to - from)));
        painter.fillPath(apple, QColor::fromRgba(emblemStripes[i]));
        painter.restore();
    }
    painter.restore();
}

} // namespace drawart
