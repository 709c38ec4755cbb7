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
