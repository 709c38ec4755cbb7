#pragma once

#include "ui/design.h"
#include "ui/qt/classic_look.h"

#include <QRawFont>
#include <QRect>
#include <QString>

#include <map>

class QPainter;

namespace ui::qt {

// Text in "MS Sans Serif" at any of its sizes. The face is a set of bitmap
// strikes (13, 16 and 20 pixels), but Qt's font matching offers only the
// first of them, so labels are drawn from the strike itself: a raw font
// loaded at the strike's size. Bold, which the face lacks, is overstruck
// as in ClassicFont. Without the face, Qt's own fonts draw the text.
class Typeface {
public:
    QSize measure(const QString& text, const Font& font);
    void draw(QPainter& painter, const QRect& rect, Align align, bool wrap, const QString& text, const Font& font);

    // The Qt font for `font`, looked up once.
    const ClassicFont& classic(const Font& font);

private:
    const QRawFont* strike(const Font& font);

    std::map<std::pair<double, bool>, ClassicFont> fonts_;
    std::map<int, QRawFont> strikes_;
};

} // namespace ui::qt
