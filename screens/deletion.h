#pragma once

#include "screens/layout.h"

// The deletion: a dark blue bar grows over the sunken well of the running
// system's installer picture under "Deleting Windows: n %".

namespace screens::deletion {

using namespace ui;

// Timer2: a hundred steps of the bar, then a last interval at full width.
inline constexpr Stage stage{"deletion", 100, 200};

inline constexpr Row layout[] = {
    {QUORVEL_CONTROL(boxDelWin), {0, 0, 7170, 4050},
     PanelDesign{.background = colours::windowBackground, .border = Border::None, .visible = false}},
    {QUORVEL_CONTROL(Timer2), noBounds, TimerDesign{.interval = stage.intervalMs, .enabled = false}},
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

// The bar's width at the last step.
inline constexpr Twips barFull = 4165;

} // namespace screens::deletion
