#pragma once

#include "ui/controls.h"
#include "ui/placement.h"
#include "ui/surface.h"

// Every pixel of the window, drawn by one set of rules on every platform.
//
// The painter walks the window's panels as their layout tables stack them.
// Inside a panel, labels, images, shapes and lines lie beneath panels and
// buttons, and within each of those two layers a control listed earlier
// lies above one listed later. A panel paints its background, its sunken
// edge if it has one, then what it holds, all clipped to its client area;
// a hidden panel paints nothing of what it holds. Painting a part of the
// window gives exactly the pixels that painting the whole window gives
// there.
//
// Positions are window pixels unless a name says otherwise.

namespace ui {

// How the user is handling the buttons at the moment. The focused button
// is the dialog's default one and wears a black frame outside its bevel;
// its dotted focus rectangle shows only while the window is active, as on
// the classic desktop.
struct ButtonLook {
    const Button* focused = nullptr;
    const Button* pressed = nullptr; // drawn pushed in
    bool active = true;
};

// The pixels a control covers in its container's client area: a shape with
// its border, a line with its width, an auto-size label the cell of its
// caption.
PixelRect extent(const Control& control);

// Where a panel's client area (inside its edge) lies on the window.
PixelRect clientOnWindow(const Panel& panel);

// The pixels of a control on the window, before any clipping.
PixelRect onWindow(const Control& control);

// The part of the window a control can paint on: the client areas of
// every panel it lies in, clipped to one another.
PixelRect visibleArea(const Control& control);

// Paints `area` of the window whose client area is `window` into `surface`,
// the client area's top-left corner at `origin` (where a frame drawn around
// it leaves it).
void paint(Surface& surface, const Panel& window, const PixelRect& area, const ButtonLook& look,
           Position origin = {});

} // namespace ui
