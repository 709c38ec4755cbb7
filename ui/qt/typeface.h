#pragma once

#include "ui/design.h"
#include "ui/qt/bitmap_face.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace ui::qt {

// Every text of the show, labels and button captions alike, in "MS Sans
// Serif". The face's own strikes draw it when the program carries the face
// (it is embedded when the program is built); otherwise Qt's fonts stand in.
class Typeface {
public:
    Typeface();

    // The cell of one line of `text`.
    QSize measure(const QString& text, const Font& font);
    void draw(QPainter& painter, const QRect& rect, Align align, const QString& text, const Font& font,
              const QColor& colour);

    // Whether `font` is drawn from the face's strikes; if not, Qt draws it
    // with qfont().
    bool ownsStrike(const Font& font) const;
    QFont qfont(const Font& font) const;

    // Point sizes name the em at 96 dots an inch; the face's strikes are
    // named by their cell, 1.2 em: 8.25 points is the 13-pixel strike and
    // 9.75 points the 16-pixel one.
    static int cellHeight(const Font& font);

private:
    BitmapFace face_;
};

} // namespace ui::qt
