// The program's emblem: an apple with a bite out of its right side and a
// leaf above it, striped in six colours from green at the top to blue at the
// bottom. It is drawn from curves, so it serves at any size, from the window
// icon to the banner.
#pragma once

#include <QRectF>

class QPainter;

namespace drawart {

// The emblem's width to height ratio; `box` should have about this shape.
inline constexpr double emblemAspect = 100.0 / 120.0;

// Paints the emblem into box. Antialiasing follows the painter's hints, so a
// palette picture can ask for hard edges. The stripe borders fall on whole
// pixels either way, so no blended line shows between two stripes.
void drawEmblem(QPainter& painter, const QRectF& box);

} // namespace drawart
