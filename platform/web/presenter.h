#pragma once

#include "ui/scale.h"
#include "ui/surface.h"

#include <cstdint>
#include <vector>

// The runner's surface on the page's canvas. The canvas takes pixels as
// the bytes red, green, blue, alpha, where the surface holds blue, green,
// red, alpha; so the presenter keeps the device's pixels in the canvas's
// order, converts only what changed, and has the page put just that.
//
// Where the screen has more than one device pixel to a model pixel, the
// canvas holds the device's pixels and the page shows it at its own size:
// each model pixel a block at a whole ratio, the sharp method in between.

namespace platform::web {

using namespace ui;

class Presenter {
public:
    // At a new ratio every pixel is presented anew; at the same one
    // nothing changes.
    void show(const Surface& model, scale::Ratio ratio);
    // The model changed in `changed`.
    void refresh(const Surface& model, const PixelRect& changed);

    scale::Ratio ratio() const { return devicePicture_.ratio(); }

private:
    void put(const Surface& device, const PixelRect& area);

    scale::DevicePicture devicePicture_;
    bool shown_ = false;
    int width_ = 0;
    std::vector<std::uint32_t> rgba_;
};

} // namespace platform::web
