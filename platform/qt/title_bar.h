#pragma once

#include "ui/controls.h"
#include "ui/input.h"
#include "ui/pictures.h"
#include "ui/surface.h"

namespace platform::qt {

using namespace ui;

// The title bar the window draws itself where the desktop leaves that to
// each program (Wayland): the title and a close control, nothing else, as
// the window manager shows it on X11. Drawn by the show's own painter in
// its classic look, so it is as sharp as the show at any scale.
class TitleBar {
public:
    // Logical pixels: a whole number of device pixels at every quarter
    // scale, so the show below it starts on a device pixel.
    static constexpr int height = 20;

    TitleBar(int width, const char* title);

    // Where the close control lies, in the bar's pixels.
    PixelRect closeControl() const;

    // The bar as it looks now.
    Surface paint(PictureSource& pictures) const;

    // What the user did with the mouse on the bar.
    enum class Action { None, Repaint, Move, Close };
    Action press(Point at);
    Action move(Point at);
    Action release(Point at);

private:
    bool overClose(Point at) const;

    int width_;
    Panel bar_{"titleBar"};
    Label title_{"title"};
    Button close_{"close"};
    bool held_ = false;
    bool pressedLook_ = false;
};

} // namespace platform::qt
