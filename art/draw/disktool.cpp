// The disk tool's icon on the scan screen: a pile of coloured cubes, the
// clusters that a defragmenter sorts. It is drawn at 32 x 32 with hard
// edges in the bright colours of the old sixteen-colour palette, and the
// program shows it stretched to 48 x 48. Round the pile the icon is
// transparent, so the screen's grey shows through.

#include "drawings.h"

#include <QPainter>
#include <QPolygon>

#include <array>

namespace drawart {

namespace {

struct CubeColours {
    QRgb top;   // lit from above
    QRgb front;
    QRgb side;  // turned away from the light
};

constexpr int edge = 8;  // the front face's side, outline included
constexpr int depth = 3; // how far the top and side faces recede

// One cube with its front face's top-left corner at (x, y). The top and
// right faces recede up and to the right; every face has a black outline.
void cube(QPainter& painter, int x, int y, const CubeColours& colours)
{
    painter.setPen(Qt::black);
    painter.setBrush(QColor::fromRgba(colours.top));
    painter.drawPolygon(QPolygon({QPoint(x, y), QPoint(x + depth, y - depth),
                                  QPoint(x + edge + depth, y - depth), QPoint(x + edge, y)}));
    painter.setBrush(QColor::fromRgba(colours.side));
    painter.drawPolygon(QPolygon({QPoint(x + edge, y), QPoint(x + edge + depth, y - depth),
                                  QPoint(x + edge + depth, y + edge - depth), QPoint(x + edge, y + edge)}));
    painter.setBrush(QColor::fromRgba(colours.front));
    painter.drawRect(x, y, edge, edge);
}

constexpr CubeColours red{0xFFFF8080, 0xFFFF0000, 0xFF800000};
constexpr CubeColours blue{0xFF8080FF, 0xFF0000FF, 0xFF000080};
constexpr CubeColours green{0xFF80FF80, 0xFF00FF00, 0xFF008000};
constexpr CubeColours yellow{0xFFFFFFC0, 0xFFFFFF00, 0xFF808000};
constexpr CubeColours cyan{0xFFC0FFFF, 0xFF00FFFF, 0xFF008080};
constexpr CubeColours magenta{0xFFFFC0FF, 0xFFFF00FF, 0xFF800080};

struct Placed {
    int x;
    int y;
    const CubeColours& colours;
};

// Three rows on a pyramid, drawn from the bottom row up and from left to
// right, so that each cube hides the faces of its neighbours behind it. The
// top cube sits off centre, as if it had just been moved there.
const std::array<Placed, 7> pile = {{
    {1, 23, blue}, {9, 23, red}, {17, 23, green},
    {5, 15, yellow}, {13, 15, blue},
    {9, 7, magenta},
    {20, 6, cyan},
}};

} // namespace

QImage drawDiskTool()
{
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Placed& placed : pile) {
        cube(painter, placed.x, placed.y, placed.colours);
    }
    return icon;
}

} // namespace drawart
