/*
 * Paints the classic bevelled controls from whole-pixel rectangle fills in the scheme's colours.
 * Everything rests on fill: ring draws a one-pixel frame, and the three edge functions stack two
 * rings and return the rectangle two pixels in. dialogFrame, closeBox and pushButton paint an
 * edge, fill the returned inside with the button face, and only then draw on top. So the order is
 * edge first, then contents. Captions are drawn with the 13-pixel sans face through the shared
 * drawText helpers.
 */
#include "classic.h"

#include "faces.h"

#include <QPainter>

namespace drawart::classic {

void fill(QPainter& painter, const QRect& area, QRgb colour)
{
    painter.fillRect(area, QColor::fromRgba(colour));
}

// QRect::right() and bottom() are the last pixel column and row inside the rectangle. The top and
// left lines stop one pixel short, which leaves both mixed corners to the bottom-right colour. For
// a 10 x 6 rectangle at (0,0): top row x 0..8, left column y 0..4, bottom row at y 5 over x 0..9,
// right column at x 9 over y 0..5.
void ring(QPainter& painter, const QRect& outer, QRgb topLeft, QRgb bottomRight)
{
    fill(painter, QRect(outer.left(), outer.top(), outer.width() - 1, 1), topLeft);
    fill(painter, QRect(outer.left(), outer.top(), 1, outer.height() - 1), topLeft);
    fill(painter, QRect(outer.left(), outer.bottom(), outer.width(), 1), bottomRight);
    fill(painter, QRect(outer.right(), outer.top(), 1, outer.height()), bottomRight);
}

QRect raisedEdge(QPainter& painter, const QRect& outer)
{
    ring(painter, outer, light, darkShadow);
    ring(painter, outer.adjusted(1, 1, -1, -1), highlight, shadow);
    // Two one-pixel rings, so the inside starts two pixels in on every side.
    return outer.adjusted(2, 2, -2, -2);
}

QRect buttonEdge(QPainter& painter, const QRect& outer)
{
    ring(painter, outer, highlight, darkShadow);
    ring(painter, outer.adjusted(1, 1, -1, -1), light, shadow);
    return outer.adjusted(2, 2, -2, -2);
}

QRect sunkenEdge(QPainter& painter, const QRect& outer)
{
    // The colours are the raised edge's swapped: dark on the top left and light on the bottom
    // right, so the area reads as pressed in.
    ring(painter, outer, shadow, highlight);
    ring(painter, outer.adjusted(1, 1, -1, -1), darkShadow, light);
    return outer.adjusted(2, 2, -2, -2);
}

QRect dialogFrame(QPainter& painter, const QRect& outer)
{
    const QRect inside = raisedEdge(painter, outer);
    fill(painter, inside, buttonFace);
    // This one-pixel step leaves a line of button face between the bevel and the start of the
    // title bar.
    return inside.adjusted(1, 1, -1, -1);
}

void titleBar(QPainter& painter, const Faces& faces, const QRect& bar, const QString& caption)
{
    fill(painter, bar, activeCaption);
    // The caption's 13-pixel line box sits in the middle of the bar, rounded
    // towards the top as the system centres it.
    const int top = bar.top() + (bar.height() - 13) / 2;
    drawText(painter, faces.sans13, QPoint(bar.left() + 2, top), caption, QColor::fromRgba(captionText),
             Weight::Bold);
}

void closeBox(QPainter& painter, const QRect& box)
{
    const QRect inside = buttonEdge(painter, box);
    fill(painter, inside, buttonFace);
    // The cross is eight pixels wide and seven high, each stroke two pixels
    // wide, as the system's glyph font draws it at this size.
    const int left = box.left() + (box.width() - 8) / 2;
    const int top = box.top() + (box.height() - 7) / 2;
    for (int row = 0; row < 7; ++row) {
        // offset runs 0,1,2,3,2,1,0, so the two strokes close in and part again. At row 0 they
        // cover columns 0-1 and 6-7, the full eight pixels. At row 3 both start at column 3 and
        // overlap in the middle.
        const int offset = row <= 3 ? row : 6 - row;
        fill(painter, QRect(left + offset, top + row, 2, 1), text);
        fill(painter, QRect(left + 6 - offset, top + row, 2, 1), text);
    }
}

void pushButton(QPainter& painter, const Faces& faces, const QRect& button, const QString& caption)
{
    const QRect inside = buttonEdge(painter, button);
    fill(painter, inside, buttonFace);
    // The same centring as the title bar. Integer division rounds towards the top, so a 23-pixel
    // button puts the text's top 5 pixels down.
    const int top = button.top() + (button.height() - 13) / 2;
    drawTextCentred(painter, faces.sans13, button.left() + button.width() / 2, top, caption,
                    QColor::fromRgba(text));
}

} // namespace drawart::classic
