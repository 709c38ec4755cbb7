#pragma once

#include "core/show.h"
#include "ui/virtual_clock.h"

// The show without a screen, on virtual time: for the tests, the tools that
// render its frames and the benchmark. Clicks go through the runner as a
// mouse would make them, ticks come from the same scheduler as in the
// program, and the frame is the runner's own surface.

namespace core {

class Headless final : public ui::Platform {
public:
    // The binary stage's seeds count up from `firstSeed`, so a run is
    // repeatable.
    explicit Headless(std::uint32_t firstSeed = 1, ui::Decoration decoration = ui::Decoration::WindowSystem)
        : show(*this, [this] { return nextSeed++; }, decoration), nextSeed(firstSeed)
    {
        show.runner.start(clock.now());
    }

    // A left click in the middle of the button.
    void click(const ui::Button& button)
    {
        press(button);
        release(button);
    }

    // The two halves of a click, for a frame of the button held down.
    void press(const ui::Button& button)
    {
        show.runner.pointerDown(onSurface(middle(button)), ui::MouseButton::Left, ui::modifier::none, clock.now());
    }
    void release(const ui::Button& button)
    {
        show.runner.pointerUp(onSurface(middle(button)), ui::MouseButton::Left, clock.now());
    }

    void advance(int milliseconds) { clock.advance(std::chrono::milliseconds(milliseconds)); }

    // "Börja", then `milliseconds` of the timed stages.
    void playTo(int milliseconds)
    {
        click(show.form.Command1(2));
        advance(milliseconds);
    }

    const ui::Surface& frame() const { return show.runner.surface(); }

    void beep() override { ++beeps; }
    void end() override { ended = true; }

    static ui::Point middle(const ui::Button& button)
    {
        const ui::PixelRect r = ui::onWindow(button);
        return {(r.x0 + r.x1) / 2.0, (r.y0 + r.y1) / 2.0};
    }

    // A point of the client area where the runner's surface has it.
    ui::Point onSurface(ui::Point inClient) const
    {
        const ui::Position origin = show.runner.clientOrigin();
        return {inClient.x + origin.x, inClient.y + origin.y};
    }

    Show show;
    std::uint32_t nextSeed;
    ui::VirtualClock<ui::Runner> clock{show.runner};
    int beeps = 0;
    bool ended = false;
};

} // namespace core
