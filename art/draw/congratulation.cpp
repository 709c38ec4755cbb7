// The congratulation: on plain white, a small beige computer and the news
// that Windows is gone and MacOS 8.0 is in its place. The picture lies on a
// white panel, so it has no frame: its white must meet the panel's.

#include "drawings.h"

#include "faces.h"

#include <QPainter>

namespace drawart {

namespace {

constexpr QRgb outline = 0xFF000000;
constexpr QRgb beige = 0xFFE6DCC3;
constexpr QRgb beigeLight = 0xFFF7F1E1;
constexpr QRgb beigeDark = 0xFFB8AA88;
constexpr QRgb screenDesk = 0xFF6F8FB8; // the desktop's blue-grey
constexpr QRgb screenMenu = 0xFFFFFFFF;
constexpr QRgb bezel = 0xFF8C8470;

void fill(QPainter& painter, const QRect& area, QRgb colour)
{
    painter.fillRect(area, QColor::fromRgba(colour));
}

void box(QPainter& painter, const QRect& area, QRgb faceColour)
{
    fill(painter, area, outline);
    fill(painter, area.adjusted(1, 1, -1, -1), faceColour);
}

// A compact all-in-one computer, 32 pixels square: a beige case lit from the
// top left, a screen showing a desktop with its menu bar, a floppy slot and
// a foot.
void computer(QPainter& painter, QPoint topLeft)
{
    const int x = topLeft.x();
    const int y = topLeft.y();
    // The case.
    box(painter, QRect(x + 4, y, 24, 28), beige);
    fill(painter, QRect(x + 5, y + 1, 22, 1), beigeLight);
    fill(painter, QRect(x + 5, y + 1, 1, 26), beigeLight);
    fill(painter, QRect(x + 26, y + 2, 1, 25), beigeDark);
    fill(painter, QRect(x + 6, y + 26, 21, 1), beigeDark);
    // The screen, set into a darker bezel.
    box(painter, QRect(x + 7, y + 3, 18, 14), bezel);
    fill(painter, QRect(x + 9, y + 5, 14, 10), screenDesk);
    fill(painter, QRect(x + 9, y + 5, 14, 2), screenMenu);
    fill(painter, QRect(x + 9, y + 7, 14, 1), outline);
    // A tiny window on the desktop.
    fill(painter, QRect(x + 12, y + 9, 7, 4), screenMenu);
    fill(painter, QRect(x + 12, y + 9, 7, 1), outline);
    // The floppy slot and a little badge on the case.
    fill(painter, QRect(x + 15, y + 21, 9, 1), outline);
    fill(painter, QRect(x + 15, y + 22, 9, 1), beigeLight);
    fill(painter, QRect(x + 8, y + 21, 2, 2), 0xFF52B847);
    // The foot.
    box(painter, QRect(x + 6, y + 27, 20, 4), beigeDark);
}

} // namespace

QImage drawCongratulation(const Faces& faces)
{
    QImage picture(305, 126, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Everything keeps at least sixteen pixels from the edges, two whole
    // blocks of the JPEG grid, so the white border is not touched by the
    // compression round the words.
    computer(painter, QPoint(34, 36));
    drawText(painter, faces.sans20, QPoint(82, 31), QStringLiteral("Congratulations!"), Qt::black, Weight::Bold);
    const QStringList lines = {
        QStringLiteral("You have just deleted Windows"),
        QStringLiteral("and installed MacOS 8.0"),
    };
    int top = 63;
    for (const QString& line : lines) {
        drawText(painter, faces.sans16, QPoint(82, top), line, Qt::black);
        top += 18;
    }
    return picture;
}

} // namespace drawart
