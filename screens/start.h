#pragma once

#include "screens/layout.h"

// The start screen: a black frame with four yellow lines under the banner,
// and "Börja" and "Avbryt" below it.

namespace screens::start {

using namespace ui;

// The four lines of the frame share one style.
constexpr LabelDesign frameLine(const char* caption)
{
    return {.caption = caption,
            .background = Colour{0x00000000},
            .foreground = Colour{0x0000FFFF},
            .align = Align::Centre,
            .font = fonts::bold};
}

inline constexpr Row layout[] = {
    {QUORVEL_CONTROL(boxInnan), {0, 0, 6735, 5130}, PanelDesign{.border = Border::None}},
    {QUORVEL_MEMBER(Command1, 2), {2400, 3525, 815, 320}, ButtonDesign{.caption = "Börja", .graphical = true}},
    {QUORVEL_MEMBER(Command1, 1), {3525, 3525, 815, 320}, ButtonDesign{.caption = "Avbryt"}},
    {QUORVEL_MEMBER(Label1, 9), {1695, 2745, 3420, 195}, frameLine("Inga onödiga program är igång")},
    {QUORVEL_MEMBER(Label1, 3), {1665, 2265, 3420, 195}, frameLine("Virusskyddet är aktiverat")},
    {QUORVEL_MEMBER(MacSpin, 0), {2055, 225, 2640, 600}, ImageDesign{.picture = Picture::Banner}},
    {QUORVEL_MEMBER(Label1, 1), {1695, 1815, 3420, 195}, frameLine("se då till att:")},
    {QUORVEL_MEMBER(Label1, 2), {1680, 1380, 3420, 195}, frameLine("Innan installationen börjar")},
    {QUORVEL_CONTROL(Shape3), {1650, 1125, 3525, 2220},
     ShapeDesign{.borderColour = Colour{0x0000FFFF}, .fill = Colour{0x00000000}}},
};

} // namespace screens::start
