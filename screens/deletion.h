#pragma once

#include "screens/layout.h"

// The deletion: a dark blue bar grows over the sunken well of the running
// system's installer picture under "Deleting Windows: n %".

namespace screens::deletion {

using namespace ui;

// Timer2's interval, in milliseconds.
inline constexpr int interval = 200;

inline constexpr Row layout[] = {
    {QUORVEL_CONTROL(boxDelWin), {0, 0, 7170, 4050},
     PanelDesign{.background = colours::windowBackground, .border = Border::None, .visible = false}},
    {QUORVEL_CONTROL(Timer2), noBounds, TimerDesign{.interval = interval, .enabled = false}},
    {QUORVEL_CONTROL(Shape2), {1180, 2070, 15, 310}, ShapeDesign{.fill = Colour{0x00C00000}}},
    {QUORVEL_CONTROL(Label2), {1200, 1680, 2205, 240},
     LabelDesign{.caption = "Deleting Windows: 100%",
                 .foreground = Colour{0x00000000},
                 .transparent = true,
                 .autoSize = true,
                 .font = fonts::large}},
    {QUORVEL_MEMBER(Shape1, 3), {1260, 2160, 15, 150}, ShapeDesign{.fill = Colour{0x00FF0000}}},
    {QUORVEL_MEMBER(Shape1, 2), {1495, 2215, 15, 60},
     ShapeDesign{.borderColour = Colour{0x00FFC0C0}, .borderWidth = 2, .fill = Colour{0x00FFFFFF}}},
    {QUORVEL_MEMBER(Mac, 0), {990, 1095, 4590, 1905}, ImageDesign{.picture = Picture::OldInstaller}},
};

constexpr Twips barWidth(int n)
{
    return static_cast<Twips>(4165.0 / 100.0 * n);
}

} // namespace screens::deletion
