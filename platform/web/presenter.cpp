/*
 * Keeps the device-resolution picture in rgba_ in the canvas's byte order and tells the page which
 * rectangles to redraw. quorvel_resize gives the page the buffer's address. show rebuilds the
 * buffer whenever the ratio changes. refresh converts only the changed area.
 */
#include "platform/web/presenter.h"

#include "platform/web/page_calls.h"

namespace platform::web {

using namespace ui;

void Presenter::show(const Surface& model, scale::Ratio ratio)
{
    // The first call always goes through; later calls do work only at a new ratio.
    if (shown_ && ratio == devicePicture_.ratio())
        return;
    shown_ = true;
    devicePicture_.show(model, ratio);
    const Surface& device = devicePicture_.pixels(model);
    width_ = device.width();
    // assign can move the buffer, so quorvel_resize passes the page its current address before any
    // put.
    rgba_.assign(static_cast<std::size_t>(device.width()) * device.height(), 0);
    quorvel_resize(reinterpret_cast<const std::uint8_t*>(rgba_.data()), device.width(), device.height());
    put(device, device.rect());
}

void Presenter::refresh(const Surface& model, const PixelRect& changed)
{
    const PixelRect enlarged = devicePicture_.refresh(model, changed);
    // Empty at 100 %, where the model's pixels are the device's.
    put(devicePicture_.pixels(model), isEmpty(enlarged) ? changed : enlarged);
}

void Presenter::put(const Surface& device, const PixelRect& wanted)
{
    const PixelRect area = intersected(wanted, device.rect());
    if (isEmpty(area))
        return;
    for (int y = area.y0; y < area.y1; ++y) {
        const Pixel* in = device.row(y);
        std::uint32_t* out = rgba_.data() + static_cast<std::size_t>(y) * width_;
        // 0xAARRGGBB to 0xAABBGGRR: in memory, red first.
        for (int x = area.x0; x < area.x1; ++x) {
            const Pixel p = in[x];
            // For example, 0xFF112233 (red 11, blue 33) becomes 0xFF332211; alpha and green stay
            // where they are.
            out[x] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
        }
    }
    quorvel_present(area.x0, area.y0, area.width(), area.height());
}

} // namespace platform::web
