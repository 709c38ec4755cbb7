// The program's emblem: an apple with a bite out of its right side and a
// leaf above it, striped in six colours from green at the top to blue at the
// bottom. It is drawn from curves, so it serves at any size, from the window
// icon to the banner.
#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QRgb>

#include <array>

class QPainter;

namespace drawart {

// The emblem's width to height ratio; `box` should have about this shape.
inline constexpr double emblemAspect = 100.0 / 120.0;

// The stripes, top to bottom; the leaf takes the first colour.
inline constexpr std::array<QRgb, 6> emblemStripes = {
    0xFF52B847, // green
    0xFFF7C331, // yellow
    0xFFF08526, // orange
    0xFFDE3A3C, // red
    0xFF96459A, // purple
    0xFF2497D5, // blue
};

// The emblem's whole silhouette, apple and leaf, laid into box: what an
// outline is drawn round.
QPainterPath emblemSilhouette(const QRectF& box);

// Paints the emblem into box. Antialiasing follows the painter's hints, so a
// palette picture can ask for hard edges. The stripe borders fall on whole
// pixels either way, so no blended line shows between two stripes.
void drawEmblem(QPainter& painter, const QRectF& box);

} // namespace drawart
