// The banner above the start screen's frame and the congratulation: a black
// strip with the emblem at its left and the words "Made With A Mac".

#include "drawings.h"

#include "emblem.h"
#include "faces.h"

#include <QPainter>

namespace drawart {

QImage drawBanner(const Faces& faces)
{
    QImage banner(176, 40, QImage::Format_RGB32);
    banner.fill(Qt::black);
    QPainter painter(&banner);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal emblemHeight = 30;
    drawEmblem(painter, QRectF(9, 5, emblemHeight * emblemAspect, emblemHeight));

    // The words sit centred in the room right of the emblem, on the strip's
    // middle, in a soft white that reads as light against the black.
    const QString words = QStringLiteral("Made With A Mac");
    const int roomLeft = 44;
    const int roomRight = 170;
    const int width = textWidth(faces.serif, words);
    const int lineHeight = qRound(faces.serif.ascent() + faces.serif.descent());
    const QPoint topLeft(roomLeft + (roomRight - roomLeft - width) / 2, (40 - lineHeight) / 2 + 1);
    drawText(painter, faces.serif, topLeft, words, QColor(0xE8, 0xE8, 0xE8));
    return banner;
}

} // namespace drawart
