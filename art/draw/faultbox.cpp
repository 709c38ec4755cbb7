// The fault box: the old system's "illegal operation" message, titled as if
// the new system had failed. It has no buttons and no close box: the program
// lays real ones over it ("Stäng" and "Information >>" in the empty grey at
// the right, and "X" at the title bar's right end), so those parts are left
// bare here.

#include "drawings.h"

#include "classic.h"
#include "faces.h"

#include <QPainter>

#include <cmath>

namespace drawart {

namespace {

// A disc of whole pixels: every pixel whose centre lies within radius of the
// centre pixel's centre.
void disc(QPainter& painter, QPoint centre, double radius, QRgb colour)
{
    const int reach = int(radius);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (std::hypot(dx, dy) <= radius) {
                classic::fill(painter, QRect(centre.x() + dx, centre.y() + dy, 1, 1), colour);
            }
        }
    }
}

// The error sign, 32 pixels square: a red disc 29 pixels across with a dark
// red rim, a grey shadow to its lower right and a white cross, drawn with
// hard edges as the system's own icons are.
void errorSign(QPainter& painter, QPoint topLeft)
{
    const QPoint centre = topLeft + QPoint(14, 14);
    disc(painter, centre + QPoint(2, 2), 14.5, classic::shadow);
    disc(painter, centre, 14.5, 0xFF800000);
    disc(painter, centre, 13.4, 0xFFFF0000);
    // Two strokes three pixels wide cross on the centre pixel.
    for (int step = 0; step <= 12; ++step) {
        classic::fill(painter, QRect(centre.x() - 6 + step, centre.y() - 6 + step, 3, 1), classic::highlight);
        classic::fill(painter, QRect(centre.x() + 4 - step, centre.y() - 6 + step, 3, 1), classic::highlight);
    }
}

} // namespace

QImage drawFaultBox(const Faces& faces)
{
    QImage dialog(408, 128, QImage::Format_RGB32);
    QPainter painter(&dialog);
    painter.setRenderHint(QPainter::Antialiasing, false);

    const QRect client = classic::dialogFrame(painter, dialog.rect());
    // The title bar is 22 pixels high so that the program's 14-pixel "X",
    // placed at (386, 7), sits in its middle with four pixels above and below.
    const QRect bar(client.left(), client.top(), client.width(), 22);
    classic::titleBar(painter, faces, bar, QStringLiteral("Macintosh Operativ System Version 8"));

    errorSign(painter, QPoint(15, 38));

    // The message keeps left of x = 300, where the program's buttons begin.
    const QStringList message = {
        QStringLiteral("Programmet har utfört en förbjuden åtgärd"),
        QStringLiteral("och kommer att stängas av."),
        QString(),
        QStringLiteral("Om problemet kvarstår bör du kontakta"),
        QStringLiteral("programmets leverantör."),
    };
    int top = 40;
    for (const QString& line : message) {
        drawText(painter, faces.sans13, QPoint(60, top), line, QColor::fromRgba(classic::text));
        top += 13;
    }
    return dialog;
}

} // namespace drawart
