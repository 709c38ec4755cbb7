#pragma once

#include "ui/surface.h"

// The window on a screen that has more than one device pixel to each of the
// show's pixels.
//
// At a whole scale every model pixel becomes a uniform block. At a scale in
// between (125 %, 150 %) the model is enlarged by whole blocks to the next
// whole scale and then reduced smoothly to the device's size, which comes
// to averaging, for each device pixel, the model pixels under it by the
// area each covers: bitmap text and one-pixel bevels stay sharp, no edge
// blurs over more than one device pixel, and the colour of each device
// pixel depends only on the model pixels under it, so repainting part of
// the window gives the same pixels as repainting all of it.

namespace ui::scale {

// Device pixels to a model pixel, as a fraction.
struct Ratio {
    int num = 1;
    int den = 1;
    constexpr bool operator==(const Ratio&) const = default;
};

// From a desktop's dots an inch (96 is 100 %) or a device pixel ratio.
Ratio fromDpi(int dpi);
Ratio fromFactor(double factor);

// The device length of `modelLength` pixels, rounded to the nearest.
int deviceLength(int modelLength, Ratio ratio);

// The scale a window of `modelWidth` x `modelHeight` pixels shows at on a
// screen of scale `screen` whose work area leaves `roomWidth` x
// `roomHeight` device pixels for the client area once the frame is drawn
// around it: the screen's own scale where the whole window fits at it, and
// otherwise the largest whole scale below it that fits, since a window cut
// off by the screen's edge hides the show, while one a size smaller only
// looks smaller. Never below 1, where the window does not fit at all.
Ratio fitting(Ratio screen, int modelWidth, int modelHeight, int roomWidth, int roomHeight);

// The device pixels whose colours depend on the model pixels in `changed`,
// for a model of the given size.
PixelRect deviceArea(const PixelRect& changed, Ratio ratio, int modelWidth, int modelHeight);

// The model pixel under a device position.
double toModel(double device, Ratio ratio);

// Recomputes `area` of `device` from `model`.
void present(const Surface& model, Ratio ratio, Surface& device, const PixelRect& area);

// The window's picture in device pixels, as a binding puts it on the
// screen: the model surface itself at 100 %, otherwise the model enlarged,
// kept up to date as the model changes.
class DevicePicture {
public:
    // The scale to show at. At a new one the whole model is enlarged anew.
    void show(const Surface& model, Ratio ratio);
    // The model changed in `changed`: the device pixels under it are
    // recomputed, and returned (empty at 100 %, where nothing is kept).
    PixelRect refresh(const Surface& model, const PixelRect& changed);

    Ratio ratio() const { return ratio_; }
    // The pixels to put on the screen, one to one.
    const Surface& pixels(const Surface& model) const { return device_.empty() ? model : device_; }

private:
    Ratio ratio_;
    Surface device_;
};

} // namespace ui::scale
