// The window icon: the emblem on a grey disc. Outside the disc the icon is
// transparent, so the title bar shows round it.

#include "drawings.h"

#include "classic.h"
#include "emblem.h"

#include <QPainter>

#include <cmath>

namespace drawart {

QImage drawWindowIcon()
{
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);

    // The disc is cut pixel by pixel because the icon's one-bit mask can only
    // keep or drop whole pixels. Its outermost ring is lit from the top left
    // like every raised thing in the classic look: white there, grey at the
    // bottom right, and the plain face colour where the light grazes it.
    const double centre = 15.5;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const double dx = x - centre;
            const double dy = y - centre;
            const double distance = std::hypot(dx, dy);
            if (distance > 16.0) {
                continue;
            }
            QRgb colour = classic::buttonFace;
            if (distance > 14.6) {
                const double facing = -(dx + dy) / (distance * std::sqrt(2.0));
                if (facing > 0.35) {
                    colour = classic::highlight;
                } else if (facing < -0.35) {
                    colour = classic::shadow;
                }
            }
            icon.setPixel(x, y, colour);
        }
    }

    // Inside the disc the emblem is smoothed against the grey.
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal height = 24;
    drawEmblem(painter, QRectF(16 - height * emblemAspect / 2, 16 - height / 2, height * emblemAspect, height));
    return icon;
}

} // namespace drawart
