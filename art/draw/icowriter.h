// Writes a window icon file by hand: Qt's icon writer stores 32-bit images,
// but the window icon is meant to be the classic kind, one 32 x 32 image with
// a 256-entry palette and a one-bit transparency mask, which every version of
// the window system can show.
#pragma once

#include <QImage>
#include <QString>

namespace drawart {

// Writes the picture, which must be 32 x 32, as an icon file with one image:
// the icon directory, a bitmap info header, 256 palette entries, the colour
// (XOR) bitmap and the transparency (AND) mask. Fully transparent pixels are
// masked; everything else must be opaque. Throws std::runtime_error on
// failure.
void writeIco(const QImage& picture, const QString& path);

} // namespace drawart
