#pragma once

#include "ui/colour.h"

#include <QColor>

class QApplication;

// The look of the desktop the show imitates, the same on every platform:
// the bevelled "Windows" widget style and the classic grey scheme. Texts
// are the Typeface's.

namespace ui::qt {

// Call once, before any widget exists.
void applyClassicLook(QApplication& app);

QColor toQColor(Colour colour);

} // namespace ui::qt
