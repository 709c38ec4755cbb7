#pragma once

#include "screens/layout.h"

#include <array>

// The binary stream: a black box of twelve rows of white digits, one row
// replaced every tick by one of six patterns, both chosen at random. The
// only screen that leaves the window's own background showing around it.

namespace screens::binary {

using namespace ui;

constexpr LabelDesign row(const char* caption)
{
    return {.caption = caption,
            .background = Colour{0x00000000},
            .foreground = Colour{0x00FFFFFF},
            .autoSize = true};
}

// binTimer: 199 rows changed, then the tick that hands over.
inline constexpr Stage stage{"binary stream", 199, 50};

inline constexpr Row layout[] = {
    {QUORVEL_CONTROL(boxBin), {950, 750, 4840, 2505}, PanelDesign{.background = Colour{0x00000000}, .visible = false}},
    {QUORVEL_CONTROL(binTimer), noBounds, TimerDesign{.interval = stage.intervalMs, .enabled = false}},
    {QUORVEL_MEMBER(labBin, 0), {0, 0, 4770, 195}, row("01110001100111100101000111011001010100001100010000101")},
    {QUORVEL_MEMBER(labBin, 1), {0, 200, 4770, 195}, row("10011010000111100000010001111100010000100000111110010")},
    {QUORVEL_MEMBER(labBin, 2), {0, 400, 4770, 195}, row("10100010101010101010001001011010011011001010101010011")},
    {QUORVEL_MEMBER(labBin, 3), {15, 600, 4770, 195}, row("01010011000110010100011110100101010101001010010101010")},
    {QUORVEL_MEMBER(labBin, 4), {0, 800, 4770, 195}, row("10001100110010010010010100011100001010110000100101011")},
    {QUORVEL_MEMBER(labBin, 5), {0, 1000, 4770, 195}, row("10001100110010010010010100011100001010110000100101011")},
    {QUORVEL_MEMBER(labBin, 6), {0, 1200, 4770, 195},
     row("0111000110011110010100011101100110001100110010010010010100011100001010110000100101011")},
    {QUORVEL_MEMBER(labBin, 7), {0, 1400, 4770, 195}, row("01110001100111100101000111011001010100001100010000101")},
    {QUORVEL_MEMBER(labBin, 8), {0, 1605, 4590, 195}, row("110011001111010101000110110010101000011000100001011")},
    {QUORVEL_MEMBER(labBin, 9), {0, 1800, 4770, 195}, row("01010011000110010100011110100101010101001010010101010")},
    {QUORVEL_MEMBER(labBin, 10), {0, 2000, 4770, 195}, row("01110001100111100101000111011001010100001100010000101")},
    {QUORVEL_MEMBER(labBin, 11), {0, 2200, 4770, 195}, row("01110001100111100101000111011001010100001100010000101")},
};

// The patterns a tick may write into a row.
inline constexpr std::array<const char*, 6> patterns = {
    "01110001100111100101000110110010101000011000100001011",
    "10011010000111100000010001111100010000100000111110010",
    "10100010101010101010001001011010011011001010101010011",
    "01010011000110010100011110100101010101001010010101010",
    "10001100110010010010010100011100001010110000100101011",
    "01100101110001110101001001010001101010010101011010101",
};

// Row 1 to 11 (row 0 never changes) and pattern 0 to 5 from two numbers
// in [0, 1), multiplied in single precision.
constexpr int pickRow(float r1)
{
    return static_cast<int>(11.0f * r1) + 1;
}

constexpr int pickPattern(float r2)
{
    return static_cast<int>(6.0f * r2);
}

} // namespace screens::binary
