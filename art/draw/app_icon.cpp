#include "app_icon.h"

#include "classic.h"
#include "emblem.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>

namespace drawart {

namespace {

// The curves of the pixel art's design: the disc fills the square, its rim
// lit from the top left like every raised thing of the classic look, and
// the emblem stands in its middle, three quarters of the icon high.
QImage drawFromCurves(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);

    // One pixel of outline and of rim for every 32 of the icon, so the
    // rings keep the weight they have in the pixel art.
    const qreal line = std::max(2.0, std::round(size / 32.0));
    const QPointF centre(size / 2.0, size / 2.0);
    const qreal radius = size / 2.0;

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, radius, radius);
    // The rim: white towards the top left, shadow towards the bottom right,
    // the face colour where the light grazes it.
    QConicalGradient rim(centre, 135);
    rim.setColorAt(0.0, QColor::fromRgba(classic::highlight));
    rim.setColorAt(0.2, QColor::fromRgba(classic::buttonFace));
    rim.setColorAt(0.3, QColor::fromRgba(classic::buttonFace));
    rim.setColorAt(0.5, QColor::fromRgba(classic::shadow));
    rim.setColorAt(0.7, QColor::fromRgba(classic::buttonFace));
    rim.setColorAt(0.8, QColor::fromRgba(classic::buttonFace));
    rim.setColorAt(1.0, QColor::fromRgba(classic::highlight));
    painter.setBrush(rim);
    painter.drawEllipse(centre, radius - line, radius - line);
    painter.setBrush(QColor::fromRgba(classic::buttonFace));
    painter.drawEllipse(centre, radius - 2 * line, radius - 2 * line);

    // The emblem with its own black outline, laid under the emblem's fill
    // so that only its outer half shows.
    const qreal height = size * 0.72;
    const QRectF box(centre.x() - height * emblemAspect / 2, size * 0.135, height * emblemAspect, height);
    painter.strokePath(emblemSilhouette(box), QPen(Qt::black, 2 * line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    drawEmblem(painter, box);
    return icon;
}

} // namespace

QImage drawAppIcon(int size)
{
    const QImage pixels = pixelAppIcon(size);
    return pixels.isNull() ? drawFromCurves(size) : pixels;
}

} // namespace drawart
