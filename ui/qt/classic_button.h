#pragma once

#include <QPushButton>

namespace ui::qt {

// A push button in the classic style whose caption may be overstruck for
// bold, as the bitmap face requires (see ClassicFont).
class ClassicButton final : public QPushButton {
public:
    ClassicButton(const QString& caption, bool overstrike, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool overstrike_;
};

} // namespace ui::qt
