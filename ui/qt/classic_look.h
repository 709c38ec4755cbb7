#pragma once

#include "ui/colour.h"
#include "ui/font.h"

#include <QColor>
#include <QFont>

class QApplication;

// The look of the desktop the show imitates, the same on every platform:
// the bevelled "Windows" widget style, the classic grey scheme and the
// "MS Sans Serif" bitmap face.

namespace ui::qt {

// Call once, before any widget exists.
void applyClassicLook(QApplication& app);

QColor toQColor(Colour colour);

// The bitmap face has no bold strike. Bold is then drawn as the desktop
// draws it for such faces: every glyph a pixel wider, struck twice a pixel
// apart (overstrike).
struct ClassicFont {
    QFont font;
    bool overstrike = false;
};

ClassicFont toClassicFont(const Font& font);
QFont toQFont(const Font& font);

} // namespace ui::qt
