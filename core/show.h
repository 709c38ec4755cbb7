#pragma once

#include "core/frmSynlig.h"
#include "ui/runner.h"

#include <cstdint>
#include <optional>

// The show put together, the one way every program around it does: the
// window frmSynlig with all its controls, run by a Runner for a binding
// that provides the platform's beep and end, and says who frames the
// window.
//
// To run it: construct it, call runner.start(now), then report the time and
// the user's input to the runner and present what it returns.
//
// To add a platform (the three in platform/ are the models: qt, win32, web):
//  1. platform/NAME/, its own namespace; nothing of the model changes. A
//     ui::Platform (the beep, the end) and a ui::Alarm (a monotonic clock
//     and one pending wake-up) driven by a ui::Pacer (ui/pacer.h).
//  2. main() builds a Show with ui::Decoration::Classic where no window
//     manager frames the window (the runner then draws the frame and its
//     close control, and says when a press on the title bar should move
//     the window), else ui::Decoration::WindowSystem.
//  3. One report() for every Update the runner returns: each damage
//     rectangle through ui::scale::DevicePicture::refresh(), invalidating
//     exactly the device pixels it returns, then pacer.follow(). The window
//     shows runner.surface() through the same DevicePicture at the
//     desktop's scale.
//  4. Input as the runner's: pointer positions in the surface's pixels,
//     with the pointer captured so that a release outside still arrives;
//     Tab, Shift+Tab, the arrows and Space, auto-repeat skipped; the
//     window's activation; the window system's close and a polite request
//     to end as runner.close(), which wins over a tick due at that moment.
//  5. The window: fixed at the surface's size, titled frmSynlig::caption,
//     placed by ui::placeFrame(), its icons from the baked pictures
//     (ui/picture_tables.h).
//  6. Screen readers: the runner's buttons (runner.buttons()) as push
//     buttons named by their captions, with focus and disabled states,
//     pressed through runner.press().
//  7. The end: nothing reaches the runner after Platform::end(); the
//     program exits with status 0.
//  8. Tests: its frames equal the painter's (tests/e2e/frames_match), every
//     way of ending gives status 0, both beeps are heard; a build script in
//     tools/ and its cases in tools/test.sh.

namespace core {

// The binary stage's seeds: a high-resolution clock, read at every tick
// that changes a row.
std::uint32_t clockSeed();

// The frame the runner draws around the window, where the binding says no
// window manager will.
std::optional<ui::Frame> frameFor(ui::Decoration decoration);

class Show {
public:
    explicit Show(ui::Platform& platform, frmSynlig::SeedSource seeds = clockSeed,
                  ui::Decoration decoration = ui::Decoration::WindowSystem)
        : form(std::move(seeds)), runner(form, form.clientArea(), platform, frameFor(decoration))
    {
        form.attach(runner.host());
    }
    Show(const Show&) = delete;
    Show& operator=(const Show&) = delete;

    frmSynlig form;
    ui::Runner runner;
};

} // namespace core
