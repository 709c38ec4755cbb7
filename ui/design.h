#pragma once

#include "ui/colour.h"
#include "ui/font.h"
#include "ui/twips.h"

#include <optional>
#include <variant>

// The design-time properties of each kind of control. A layout table names
// only what differs from a kind's defaults; the defaults are the member
// initialisers below, so each default is written exactly once.

namespace ui {

enum class Border { None, Sunken };
enum class Align { Left, Centre };

// The pictures the show can display, and the window's icons; each is baked
// into the program from the file art/pictures.list gives it
// (ui/picture_tables.h).
enum class Picture {
    None,
    Banner,
    DiskTool,
    NewInstaller,
    OldInstaller,
    Congratulation,
    FaultBox,
    SmallIcon,  // 16 x 16, in the frame the show draws where no window manager does
    WindowIcon, // 32 x 32, for the window manager
};

struct PanelDesign {
    Colour background = colours::buttonFace;
    Colour foreground = colours::buttonText;
    Border border = Border::Sunken;
    bool visible = true;
};

struct LabelDesign {
    const char* caption = "";
    Colour background = colours::buttonFace;
    Colour foreground = colours::buttonText;
    bool transparent = false;
    Align align = Align::Left;
    bool autoSize = false;
    Font font = fonts::regular;
};

struct ButtonDesign {
    const char* caption = "";
    bool enabled = true;
    bool graphical = false;
    Font font = fonts::regular;
};

struct ImageDesign {
    Picture picture = Picture::None;
    bool stretch = false;
};

struct ShapeDesign {
    Colour borderColour = colours::windowText;
    int borderWidth = 1; // pixels
    std::optional<Colour> fill = std::nullopt;
};

struct TimerDesign {
    int interval = 0; // milliseconds
    bool enabled = false;
};

using Design = std::variant<PanelDesign, LabelDesign, ButtonDesign, ImageDesign, ShapeDesign, TimerDesign>;

// Lines are placed by their end points rather than by a box.
struct LineDesign {
    Twips x1 = 0;
    Twips y1 = 0;
    Twips x2 = 0;
    Twips y2 = 0;
    Colour colour = colours::windowText;
    int width = 1; // pixels
};

} // namespace ui
