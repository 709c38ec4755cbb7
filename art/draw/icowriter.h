// Writes a window icon file by hand: Qt's icon writer stores 32-bit images,
// but the window icon is meant to be the classic kind, one 32 x 32 image with
// a 256-entry palette and a one-bit transparency mask, which every version of
// the window system can show.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace drawart {

// Writes the picture, which must be 32 x 32, as an icon file with one image:
// the icon directory, a bitmap info header, 256 palette entries, the colour
// (XOR) bitmap and the transparency (AND) mask. Fully transparent pixels are
// masked; everything else must be opaque. Throws std::runtime_error on
// failure.
void writeIco(const QImage& picture, const QString& path);

// Writes the pictures, each square and at most 256 pixels, as one icon file
// with an image for each, the kind a Windows program carries as its own
// icon: 32-bit images with an alpha channel (and the one-bit mask older
// readers want), the 256-pixel one compressed as PNG as is usual at that
// size. Throws std::runtime_error on failure.
void writeIcoSizes(const QList<QImage>& pictures, const QString& path);

} // namespace drawart
