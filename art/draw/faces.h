// The type faces the pictures are lettered in, and the one way text is put
// on them.
//
// Every face is loaded from a file that a Debian package installs, never
// looked up by family name, so the same fonts give the same pixels on every
// machine. A missing file stops the tool instead of falling back to some
// other face, because a silent fallback would change the committed pictures
// without anyone noticing.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRawFont>
#include <QString>

class QPainter;

namespace drawart {

struct Faces {
    // "MS Sans Serif" from fonts-wine: a bitmap face whose 13-pixel strike is
    // the classic 8-point dialog font, 16 pixels the 10-point size and 20
    // pixels the 12-point size.
    QRawFont sans13;
    QRawFont sans16;
    QRawFont sans20;
    // The light serif for the banner's words (DejaVu Serif Condensed, from
    // fonts-dejavu-extra), drawn smoothed because the banner is a photo-like
    // JPEG, not a dialog.
    QRawFont serif;
};

// Loads every face or throws std::runtime_error naming the missing file.
Faces loadFaces();

// Bold as the classic window system makes it from a bitmap face that has no
// bold strike: each glyph is struck twice, one pixel apart, and every advance
// grows by that pixel.
enum class Weight { Regular, Bold };

// Width in pixels that drawText() would cover with this text.
int textWidth(const QRawFont& face, const QString& text, Weight weight = Weight::Regular);

// Draws text with the top of its line box at topLeft.y() (the ascent lies
// below it), so callers place text by the same top-left corner that the
// program uses for its own labels. Returns the width drawn.
int drawText(QPainter& painter, const QRawFont& face, QPoint topLeft, const QString& text,
             QColor colour, Weight weight = Weight::Regular);

// Draws text centred horizontally on centreX; returns the left edge used.
int drawTextCentred(QPainter& painter, const QRawFont& face, int centreX, int top,
                    const QString& text, QColor colour, Weight weight = Weight::Regular);

} // namespace drawart
