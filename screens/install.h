#pragma once

#include "screens/layout.h"

// The installation: two thin shapes grow over the progress bar of the
// other system's installer picture while a label on its items line counts
// down from 99 to 0.

namespace screens::install {

using namespace ui;

// Timer1: a hundred steps of the bars, then a last interval at full width.
inline constexpr Stage stage{"installation", 100, 200};

inline constexpr Row layout[] = {
    {QUORVEL_CONTROL(boxInstMac), {0, 0, 7170, 4050},
     PanelDesign{.background = Colour{0x00FFFFFF}, .border = Border::None, .visible = false}},
    {QUORVEL_CONTROL(Timer1), noBounds, TimerDesign{.interval = stage.intervalMs, .enabled = false}},
    {QUORVEL_MEMBER(Shape1, 1), {1495, 2215, 15, 60},
     ShapeDesign{.borderColour = Colour{0x00FFC0C0}, .borderWidth = 2, .fill = Colour{0x00FFFFFF}}},
    {QUORVEL_MEMBER(Shape1, 0), {1490, 2160, 15, 150}, ShapeDesign{.fill = Colour{0x00FF8080}}},
    {QUORVEL_MEMBER(Label1, 0), {4950, 1695, 270, 195},
     LabelDesign{.caption = "0%", .transparent = true, .align = Align::Centre, .autoSize = true, .font = fonts::bold}},
    {QUORVEL_MEMBER(Mac, 6), {1170, 1080, 4470, 1635}, ImageDesign{.picture = Picture::NewInstaller}},
};

// The bar's and the stripe's widths at the last step.
inline constexpr Twips barFull = 2760;
inline constexpr Twips stripeFull = 2670;

} // namespace screens::install
