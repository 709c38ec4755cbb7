#pragma once

#include "screens/layout.h"

// The last two screens: the congratulation with its "OK", then the fault
// box whose "Stäng" and "X" end the program. The fault picture has no
// buttons of its own; real buttons lie on its empty right part and at the
// end of its title bar.

namespace screens::finale {

using namespace ui;

inline constexpr Row congratulation[] = {
    {QUORVEL_CONTROL(boxCongrat), {0, 0, 6705, 4020},
     PanelDesign{.background = colours::windowBackground,
                 .foreground = Colour{0x00000000},
                 .border = Border::None,
                 .visible = false}},
    {QUORVEL_CONTROL(buttOK), {3165, 3450, 460, 320}, ButtonDesign{.caption = "OK"}},
    {QUORVEL_MEMBER(MacSpin, 1), {2095, 495, 2640, 600}, ImageDesign{.picture = Picture::Banner}},
    {QUORVEL_CONTROL(Image3), {1060, 1355, 4575, 1890}, ImageDesign{.picture = Picture::Congratulation}},
};

inline constexpr Row fault[] = {
    {QUORVEL_CONTROL(boxForbAtg), {0, 0, 6660, 3945},
     PanelDesign{.background = Colour{0x00FFFFFF},
                 .foreground = colours::windowText,
                 .border = Border::None,
                 .visible = false}},
    {QUORVEL_CONTROL(Command2), {5025, 2010, 1125, 345}, ButtonDesign{.caption = "Stäng"}},
    {QUORVEL_MEMBER(Command1, 0), {4965, 2445, 1215, 345}, ButtonDesign{.caption = "Information >>", .enabled = false}},
    {QUORVEL_CONTROL(Command3), {6060, 1170, 210, 210}, ButtonDesign{.caption = "X", .font = fonts::bold}},
    {QUORVEL_CONTROL(Image1), {270, 1065, 6120, 1920}, ImageDesign{.picture = Picture::FaultBox}},
};

} // namespace screens::finale
