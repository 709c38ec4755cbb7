#pragma once

#include "ui/surface.h"

#include <string>

// The classic window frame, drawn by the show itself where no window
// manager frames the window: on a Wayland desktop that leaves that to each
// program, and on a web page. Where the window system draws a frame (X11,
// Windows) it draws its own and this one is not used.
//
// It is the frame of a fixed-size dialog of the classic desktop: a raised
// two-pixel edge and a pixel of button face all round, then the title bar
// with the window's small icon, its caption in bold and the close control,
// and a pixel of face between the title bar and the client area. Active,
// the title bar is dark blue with a white caption; inactive, grey with a
// light grey one. It offers no minimise or maximise control, as the window
// offers neither.

namespace ui {

// Who frames the window.
enum class Decoration { WindowSystem, Classic };

class Frame {
public:
    static constexpr int edge = 3;         // the raised edge and a pixel of face
    static constexpr int titleHeight = 18; // the title bar
    static constexpr int iconSize = 16;

    // The parts a pointer can be over.
    enum class Part { Client, TitleBar, CloseControl, Edge };

    Frame(std::string caption, int clientWidth, int clientHeight);

    int width() const { return width_; }
    int height() const { return height_; }
    PixelRect rect() const { return {0, 0, width_, height_}; }
    PixelRect client() const { return client_; }
    PixelRect titleBar() const;
    PixelRect closeControl() const;

    Part partAt(int x, int y) const;

    // Paints `area` of everything but the client area.
    void paint(Surface& surface, const PixelRect& area, bool active, bool closePushed) const;

private:
    std::string caption_;
    int width_;
    int height_;
    PixelRect client_;
};

} // namespace ui
