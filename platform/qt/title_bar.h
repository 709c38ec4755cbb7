#pragma once

#include "ui/controls.h"
#include "ui/surface.h"

#include <QWidget>

namespace platform::qt {

using namespace ui;

// The title bar the window draws itself where the desktop leaves that to
// each program (Wayland): the title and a close control, nothing else, as
// the window manager shows it on X11. Drawn by the show's own painter in
// its classic look, so it is as sharp as the show at any scale.
class TitleBar final : public QWidget {
public:
    // Logical pixels: a whole number of device pixels at every quarter
    // scale, so the show below it starts on a device pixel.
    static constexpr int height = 20;

    TitleBar(QWidget& window, const char* title);

    // Where the close control lies, in the bar's pixels.
    PixelRect closeControl() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool overClose(const QMouseEvent& event) const;

    Panel bar_{"titleBar"};
    Label title_{"title"};
    Button close_{"close"};
    bool held_ = false;
    bool pressedLook_ = false;
};

} // namespace platform::qt
