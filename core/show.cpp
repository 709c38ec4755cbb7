/*
 * Gives the show its default seed source, a reading of the steady clock, and the frame the runner
 * draws around the window.
 */
#include "core/show.h"

#include <chrono>

namespace core {

std::uint32_t clockSeed()
{
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::optional<ui::Frame> frameFor(ui::Decoration decoration)
{
    if (decoration != ui::Decoration::Classic)
        return std::nullopt;
    // The frame is sized from the client area in pixels, not twips.
    const ui::PixelRect client = ui::toPixels(frmSynlig::clientBounds);
    return ui::Frame(frmSynlig::caption, client.width(), client.height());
}

} // namespace core
