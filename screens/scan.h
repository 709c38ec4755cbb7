#pragma once

#include "screens/layout.h"

#include <iterator>

// The disk-space scan: a white strip that fills with 21 coloured lines,
// one a tick, like a defragmenter's cluster map, above a legend of four
// coloured squares.

namespace screens::scan {

using namespace ui;

inline constexpr Colour red{0x000000FF};
inline constexpr Colour green{0x0000FF00};
inline constexpr Colour blue{0x00FF0000};
inline constexpr Colour white{0x00FFFFFF};

constexpr ShapeDesign legendSquare(Colour colour)
{
    return {.fill = colour};
}

constexpr LabelDesign legend(const char* caption)
{
    return {.caption = caption, .autoSize = true};
}

// tmrSpace's interval, in milliseconds.
inline constexpr int interval = 750;

inline constexpr Row layout[] = {
    {QUORVEL_CONTROL(boxFriSpace), {0, 0, 6840, 4545}, PanelDesign{}},
    {QUORVEL_CONTROL(Picture2), {810, 1560, 4995, 630}, PanelDesign{.background = white}},
    {QUORVEL_CONTROL(tmrSpace), noBounds, TimerDesign{.interval = interval, .enabled = false}},
    {QUORVEL_MEMBER(Shape1, 11), {1095, 2850, 195, 195}, legendSquare(red)},
    {QUORVEL_MEMBER(Shape1, 10), {1095, 3150, 195, 195}, legendSquare(blue)},
    {QUORVEL_MEMBER(Shape1, 9), {3690, 2850, 195, 195}, legendSquare(green)},
    {QUORVEL_MEMBER(Shape1, 8), {3690, 3150, 195, 195}, legendSquare(white)},
    {QUORVEL_MEMBER(Label1, 8), {810, 1200, 2595, 195}, legend("Kontrollerar disponibelt diskutrymme: ")},
    {QUORVEL_MEMBER(Label1, 7), {1380, 2850, 1800, 195}, legend("Defekta å korrupta cluster")},
    {QUORVEL_MEMBER(Label1, 6), {1380, 3150, 1440, 195}, legend("Systemfiler och bios ")},
    {QUORVEL_MEMBER(Label1, 5), {3975, 2850, 1500, 195}, legend("Program och datafiler")},
    {QUORVEL_MEMBER(Label1, 4), {3975, 3150, 1065, 195}, legend("Ledigt utrymme")},
    {QUORVEL_CONTROL(Image4), {2950, 280, 720, 720}, ImageDesign{.picture = Picture::DiskTool, .stretch = true}},
};

// The disk map, on Picture2. X grows with the index, so revealing the
// lines in index order fills the strip from left to right. The two blue
// lines start above the strip and are clipped at its top.
inline constexpr LineRow diskMap[] = {
    {QUORVEL_MEMBER(Line1, 0), 50, 0, 580, red, 1},
    {QUORVEL_MEMBER(Line1, 1), 100, 0, 580, green, 1},
    {QUORVEL_MEMBER(Line1, 2), 150, 0, 580, green, 1},
    {QUORVEL_MEMBER(Line1, 3), 500, 0, 580, green, 17},
    {QUORVEL_MEMBER(Line1, 4), 800, 0, 580, red, 1},
    {QUORVEL_MEMBER(Line1, 5), 1000, 0, 580, green, 15},
    {QUORVEL_MEMBER(Line1, 6), 1300, 0, 580, green, 2},
    {QUORVEL_MEMBER(Line1, 7), 1350, 0, 580, green, 1},
    {QUORVEL_MEMBER(Line1, 8), 1380, 0, 580, red, 1},
    {QUORVEL_MEMBER(Line1, 9), 1440, 0, 580, green, 2},
    {QUORVEL_MEMBER(Line1, 10), 1800, -15, 565, blue, 33},
    {QUORVEL_MEMBER(Line1, 11), 2300, 0, 580, green, 19},
    {QUORVEL_MEMBER(Line1, 12), 2450, 0, 580, red, 1},
    {QUORVEL_MEMBER(Line1, 13), 2500, 0, 580, red, 1},
    {QUORVEL_MEMBER(Line1, 14), 2970, -60, 520, blue, 20},
    {QUORVEL_MEMBER(Line1, 15), 3400, 0, 580, green, 2},
    {QUORVEL_MEMBER(Line1, 16), 3500, 0, 580, green, 1},
    {QUORVEL_MEMBER(Line1, 17), 3700, 0, 580, red, 21},
    {QUORVEL_MEMBER(Line1, 18), 4150, 0, 580, red, 1},
    {QUORVEL_MEMBER(Line1, 19), 4500, 0, 580, red, 3},
    {QUORVEL_MEMBER(Line1, 20), 4800, 0, 580, green, 13},
};

// tmrSpace: a line of the disk map each tick until all show.
inline constexpr Stage stage{"scan", static_cast<int>(std::size(diskMap)), interval};

} // namespace screens::scan
