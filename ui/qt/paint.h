#pragma once

#include "ui/controls.h"
#include "ui/qt/pictures.h"
#include "ui/qt/typeface.h"

#include <QHash>
#include <QRect>

class QPainter;

namespace ui::qt {
// What painting needs beyond the controls themselves, decoded or loaded
// once for the window's whole life.
struct PaintKit {
    Pictures pictures;
    Typeface typeface;
    // Where each windowless control was last laid out, so that painting
    // need not measure captions again to find what a repaint touches. A
    // control is measured when it is first painted or changed, so start-up
    // measures only the first screen's.
    QHash<const Control*, QRect> painted;

    QRect rectOf(const Control& control);
};
} // namespace ui::qt

// Drawing of the windowless controls (labels, images, shapes and lines),
// which their panel paints bottom-most first, and of the panels' sunken
// edge. Positions are in the container's client pixels.

namespace ui::qt {

// The pixels a windowless control paints: an auto-size label's measure of
// its caption, a shape's border, a line's width.
QRect paintedRect(const Control& control, Typeface& typeface);

void paintControl(QPainter& painter, const Control& control, PaintKit& kit);

// The classic two-pixel sunken edge just inside `rect`.
void paintSunkenEdge(QPainter& painter, const QRect& rect);

inline constexpr int sunkenEdgeWidth = 2;

} // namespace ui::qt
