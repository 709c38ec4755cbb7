#pragma once

#include "core/frmSynlig.h"
#include "ui/design.h"

#include <cstdint>

// One row of a screen's layout table: which control, where, and the
// properties that differ from its kind's defaults. A table lists its
// panel first and then the panel's controls, topmost first, so the order
// of the rows is also the stacking order.
//
// A row reaches its control through a typed member of the window, never by
// looking up its name; the name is kept beside it for reading and for the
// tests' messages.

namespace screens {

struct ControlRef {
    const char* name;
    std::int16_t index;
    ui::Control& (*at)(frmSynlig&);
};

struct Row {
    ControlRef control;
    ui::Bounds bounds;
    ui::Design design;
};

// A vertical line of the disk map: x, then the top and bottom ends.
struct LineRow {
    ControlRef control;
    ui::Twips x;
    ui::Twips y1;
    ui::Twips y2;
    ui::Colour colour;
    int width; // pixels
};

// The column a timer's row leaves empty.
inline constexpr ui::Bounds noBounds{};

// A timed stage: its timer ticks once for each step of the animation and
// once more to hand over to the next stage. The handlers take their limits
// from here, and the show's timeline (screens/timeline.h) its lengths.
struct Stage {
    const char* name;
    int steps;
    int intervalMs;
    constexpr int ticks() const { return steps + 1; }
    constexpr int ms() const { return ticks() * intervalMs; }
};

// A progress bar `full` twips wide at step n of 100, reckoned in double
// precision and truncated.
constexpr ui::Twips progressWidth(ui::Twips full, int n)
{
    return static_cast<ui::Twips>(full / 100.0 * n);
}

} // namespace screens

#define QUORVEL_CONTROL(member) \
    ::screens::ControlRef { #member, ::ui::noIndex, [](frmSynlig& f) -> ::ui::Control& { return f.member; } }

#define QUORVEL_MEMBER(array, i) \
    ::screens::ControlRef { #array, i, [](frmSynlig& f) -> ::ui::Control& { return f.array(i); } }
