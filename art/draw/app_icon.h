// The application icon at every size a desktop asks for: the emblem on a
// grey disc, ringed in black so that it reads on white, grey and dark
// panels alike.
//
// The sizes the classic desktop knew, 16 to 48 pixels, are pixel art placed
// by hand (app_icon_pixels.cpp), with hard edges and no partly transparent
// pixel, as icons of that time were: a drawing scaled down to them turns
// into a smear of blended colours. From 64 pixels up, sizes only later
// desktops ask for, the same design is drawn from curves, with its outline
// and rim sized for each size.
#pragma once

#include <QImage>

#include <array>

namespace drawart {

// The sizes of the icon theme's folders, smallest first.
inline constexpr std::array<int, 7> appIconSizes = {16, 24, 32, 48, 64, 128, 256};

// The icon at `size` pixels square; transparent round the disc.
QImage drawAppIcon(int size);

// The hand-placed images, or a null image for a size that has none.
QImage pixelAppIcon(int size);

} // namespace drawart
