#pragma once

#include "core/frmSynlig.h"
#include "ui/qt/window.h"
#include "ui/virtual_clock.h"

#include <QImage>
#include <QPushButton>

#include <chrono>

// The real window and widgets on virtual time: clicks go through the real
// buttons, ticks through the real scheduler, and frames are grabbed from
// the widgets as the offscreen platform paints them.
class FrameRig {
public:
    FrameRig()
    {
        form.attach(window);
        window.start();
    }

    void click(const ui::Button& button) { window.buttonFor(button)->click(); }
    void advance(int milliseconds) { clock.advance(std::chrono::milliseconds(milliseconds)); }
    QImage frame() { return window.grab().toImage(); }

    // "Börja", then the timed stages up to `milliseconds` later.
    void playTo(int milliseconds)
    {
        click(form.Command1(2));
        advance(milliseconds);
    }

    std::uint32_t seed = 1;
    frmSynlig form{[this] { return seed++; }};
    ui::qt::Window window{form, form.clientArea(), frmSynlig::caption, ui::qt::Window::Time::Virtual};
    ui::VirtualClock clock{window.scheduler()};
};

// Stage ends, in milliseconds after "Börja".
namespace stage_end {
inline constexpr int scan = 22 * 750;
inline constexpr int install = scan + 101 * 200;
inline constexpr int binary = install + 200 * 50;
inline constexpr int deletion = binary + 101 * 200;
} // namespace stage_end
