#pragma once

#include "ui/font.h"

#include <QPushButton>

namespace ui::qt {

class Typeface;

// A push button in the classic style whose caption is drawn in the show's
// own face, greyed and embossed when the button is disabled.
class ClassicButton final : public QPushButton {
public:
    ClassicButton(const QString& caption, const Font& font, Typeface& typeface, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Font font_;
    Typeface& typeface_;
};

} // namespace ui::qt
