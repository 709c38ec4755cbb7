// The new system's installer, shown while the installation runs: a
// movable dialog in the grey, pinstriped look of the Mac OS 8 era. The
// program lays its growing bar over the empty progress bar and its count
// ("99 %" down to "0 %") at the end of the items line, so both places are
// left bare here.

#include "drawings.h"

#include "emblem.h"
#include "faces.h"

#include <QPainter>

#include <array>

namespace drawart {

namespace {

// That era's grey scheme.
constexpr QRgb black = 0xFF000000;
constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb face = 0xFFDDDDDD;     // windows and buttons
constexpr QRgb shade = 0xFF999999;    // the dark side of a bevel
constexpr QRgb deepShade = 0xFF777777;
constexpr QRgb trough = 0xFFEEEEEE;   // inside an empty progress bar

void fill(QPainter& painter, const QRect& area, QRgb colour)
{
    painter.fillRect(area, QColor::fromRgba(colour));
}

// A bevel ring: top and left in one colour, bottom and right in the other.
// Unlike the old system's bevels, neither pair owns the two corners where
// they meet; those keep the face colour beneath, which softens the bevel as
// this look does.
void ring(QPainter& painter, const QRect& outer, QRgb topLeft, QRgb bottomRight)
{
    fill(painter, QRect(outer.left(), outer.top(), outer.width() - 1, 1), topLeft);
    fill(painter, QRect(outer.left(), outer.top(), 1, outer.height() - 1), topLeft);
    fill(painter, QRect(outer.left() + 1, outer.bottom(), outer.width() - 1, 1), bottomRight);
    fill(painter, QRect(outer.right(), outer.top() + 1, 1, outer.height() - 1), bottomRight);
}

// A closed one-pixel outline, corners included.
void outline(QPainter& painter, const QRect& outer, QRgb colour)
{
    ring(painter, outer, colour, colour);
    fill(painter, QRect(outer.right(), outer.top(), 1, 1), colour);
    fill(painter, QRect(outer.left(), outer.bottom(), 1, 1), colour);
}

// Pinstripes: pairs of a grey line over a white one, filling a stretch of the
// title bar.
void pinstripes(QPainter& painter, int left, int right, int top, int pairs)
{
    if (right < left) {
        return;
    }
    for (int pair = 0; pair < pairs; ++pair) {
        fill(painter, QRect(left, top + 2 * pair, right - left + 1, 1), shade);
        fill(painter, QRect(left, top + 2 * pair + 1, right - left + 1, 1), white);
    }
}

// The close box: a raised grey square in a black frame, set into the stripes
// with a sunken ring round it.
void closeBox(QPainter& painter, QPoint topLeft)
{
    const QRect box(topLeft, QSize(13, 13));
    ring(painter, box, shade, white);
    const QRect frame = box.adjusted(1, 1, -1, -1);
    outline(painter, frame, black);
    const QRect inside = frame.adjusted(1, 1, -1, -1);
    fill(painter, inside, face);
    ring(painter, inside, white, shade);
}

// The title's quotation marks, placed by hand in the title's bold weight:
// the face's own “ and ” are one and the same two-pixel tick, which struck
// bold reads as a tilde. Each pair stands as high as a capital's top four
// rows: the opening one a pair of 6s, the closing one a pair of 9s.
constexpr std::array<const char*, 4> openingQuote = {".#..#", "#..#.", "##.##", "##.##"};
constexpr std::array<const char*, 4> closingQuote = {"##.##", "##.##", ".#..#", "#..#."};
constexpr int quoteWidth = 5;
// The gap between a quotation mark and the word it encloses.
constexpr int quoteGap = 2;

void drawQuote(QPainter& painter, const std::array<const char*, 4>& marks, QPoint topLeft)
{
    for (int y = 0; y < int(marks.size()); ++y) {
        for (int x = 0; x < quoteWidth; ++x) {
            if (marks[size_t(y)][x] == '#') {
                fill(painter, QRect(topLeft.x() + x, topLeft.y() + y, 1, 1), black);
            }
        }
    }
}

// Installing “MacOS”, in bold, with its left edge at `left`; returns its
// width, or only measures when painter is null.
int drawTitle(QPainter* painter, const Faces& faces, int left, int top)
{
    const QString lead = QStringLiteral("Installing ");
    const QString name = QStringLiteral("MacOS");
    // The capitals' top row lies two rows below the top of the line.
    const int capTop = top + 2;
    int x = left;
    if (painter) {
        drawText(*painter, faces.sans13, QPoint(x, top), lead, Qt::black, Weight::Bold);
        drawQuote(*painter, openingQuote, QPoint(x + textWidth(faces.sans13, lead, Weight::Bold), capTop));
    }
    x += textWidth(faces.sans13, lead, Weight::Bold) + quoteWidth + quoteGap;
    if (painter) {
        drawText(*painter, faces.sans13, QPoint(x, top), name, Qt::black, Weight::Bold);
    }
    // The bold name's advance includes one pixel of spacing after its last
    // stroke.
    x += textWidth(faces.sans13, name, Weight::Bold) - 1 + quoteGap;
    if (painter) {
        drawQuote(*painter, closingQuote, QPoint(x, capTop));
    }
    return x + quoteWidth - left;
}

// A push button of that era: a black outline with rounded corners round a
// raised grey face, the caption in the middle.
void pushButton(QPainter& painter, const Faces& faces, const QRect& button, const QString& caption)
{
    const int l = button.left();
    const int r = button.right();
    const int t = button.top();
    const int b = button.bottom();
    fill(painter, button.adjusted(1, 1, -1, -1), face);
    // The outline's straight runs, then each corner rounded off by a
    // two-pixel step, which is a radius of three at this size.
    fill(painter, QRect(QPoint(l + 3, t), QPoint(r - 3, t)), black);
    fill(painter, QRect(QPoint(l + 3, b), QPoint(r - 3, b)), black);
    fill(painter, QRect(QPoint(l, t + 3), QPoint(l, b - 3)), black);
    fill(painter, QRect(QPoint(r, t + 3), QPoint(r, b - 3)), black);
    for (const QPoint& corner : {QPoint(l, t), QPoint(r, t), QPoint(l, b), QPoint(r, b)}) {
        const int dx = corner.x() == l ? 1 : -1;
        const int dy = corner.y() == t ? 1 : -1;
        fill(painter, QRect(corner.x() + dx, corner.y() + 2 * dy, 1, 1), black);
        fill(painter, QRect(corner.x() + 2 * dx, corner.y() + dy, 1, 1), black);
        // Outside the rounding the dialog's face shows.
        fill(painter, QRect(corner.x(), corner.y(), 1, 1), face);
        fill(painter, QRect(corner.x() + dx, corner.y(), 1, 1), face);
        fill(painter, QRect(corner.x(), corner.y() + dy, 1, 1), face);
        fill(painter, QRect(corner.x() + dx, corner.y() + dy, 1, 1), face);
        fill(painter, QRect(corner.x() + 2 * dx, corner.y(), 1, 1), face);
        fill(painter, QRect(corner.x(), corner.y() + 2 * dy, 1, 1), face);
    }
    // The face's own bevel, inside the outline and clear of the corners.
    fill(painter, QRect(QPoint(l + 3, t + 1), QPoint(r - 3, t + 1)), white);
    fill(painter, QRect(QPoint(l + 1, t + 3), QPoint(l + 1, b - 3)), white);
    fill(painter, QRect(l + 2, t + 2, 1, 1), white);
    fill(painter, QRect(QPoint(l + 3, b - 1), QPoint(r - 3, b - 1)), shade);
    fill(painter, QRect(QPoint(r - 1, t + 3), QPoint(r - 1, b - 3)), shade);
    fill(painter, QRect(r - 2, b - 2, 1, 1), shade);

    const int top = t + (button.height() - 13) / 2;
    drawTextCentred(painter, faces.sans13, l + button.width() / 2, top, caption, Qt::black, Weight::Bold);
}

} // namespace

QImage drawInstallerNew(const Faces& faces)
{
    QImage dialog(298, 109, QImage::Format_RGB32);
    QPainter painter(&dialog);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The window: a black outline, then one bevel round the whole grey body.
    const QRect window = dialog.rect();
    outline(painter, window, black);
    const QRect body = window.adjusted(1, 1, -1, -1);
    fill(painter, body, face);
    ring(painter, body, white, shade);

    // Title bar: six pairs of pinstripes on rows 4 to 15, broken by the close
    // box at the left and by the title in the middle.
    const int stripeTop = 4;
    const int stripeLeft = 4;
    const int stripeRight = window.right() - 4;
    const int titleWidth = drawTitle(nullptr, faces, 0, stripeTop);
    const int titleLeft = (dialog.width() - titleWidth) / 2;
    pinstripes(painter, stripeLeft, 6, stripeTop, 6);
    pinstripes(painter, 23, titleLeft - 7, stripeTop, 6);
    pinstripes(painter, titleLeft + titleWidth + 6, stripeRight, stripeTop, 6);
    closeBox(painter, QPoint(8, 3));
    drawTitle(&painter, faces, titleLeft, stripeTop);
    // A groove under the title bar parts it from the dialog's body.
    fill(painter, QRect(QPoint(2, 19), QPoint(window.right() - 2, 19)), shade);
    fill(painter, QRect(QPoint(2, 20), QPoint(window.right() - 2, 20)), white);

    // The installer's emblem at the left, above the start of the bar, with
    // hard edges like every icon of the era.
    drawEmblem(painter, QRectF(21, 31, 28 * emblemAspect, 28));

    // The items line ends a few pixels left of x = 252, where the program
    // writes the count of items still to go, on the same 13-pixel row.
    const QString items = QStringLiteral("Items to be installed:");
    const int itemsRight = 247;
    drawText(painter, faces.sans13, QPoint(itemsRight - textWidth(faces.sans13, items, Weight::Bold), 41),
             items, Qt::black, Weight::Bold);

    // The empty progress bar. Its black outline runs from (19, 71) to
    // (204, 82); the program's own bar grows over it from x = 21.
    const QRect bar(QPoint(19, 71), QPoint(204, 82));
    outline(painter, bar, black);
    const QRect inside = bar.adjusted(1, 1, -1, -1);
    fill(painter, inside, trough);
    ring(painter, inside, deepShade, white);

    // Stop lies beside the bar, centred on its height.
    pushButton(painter, faces, QRect(222, 67, 58, 20), QStringLiteral("Stop"));
    return dialog;
}

} // namespace drawart
