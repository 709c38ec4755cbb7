#pragma once

#include "core/frmSynlig.h"
#include "ui/controls.h"
#include "ui/host.h"
#include "ui/scheduler.h"
#include "ui/virtual_clock.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// The window hosted by a recorder instead of a toolkit: every operation a
// handler performs is written down in order ("hide boxInstMac", "beep"),
// and time is a virtual clock driving the same scheduler as the program.
class RecordingHost final : public ui::Host {
public:
    // The seeds of the binary stage count up from `firstSeed`, so a run is
    // repeatable and two ticks never share a seed.
    explicit RecordingHost(std::uint32_t firstSeed = 1)
        : form([this] { return nextSeed++; }), nextSeed(firstSeed)
    {
        form.attach(*this);
        form.created();
        log.clear();
    }

    void changed(const ui::Control& control, ui::Change change) override
    {
        switch (change) {
        case ui::Change::Visible:
            log.push_back(std::string(control.visible() ? "show " : "hide ") + control.displayName());
            break;
        case ui::Change::Width:
            log.push_back("width " + control.displayName());
            break;
        case ui::Change::Caption:
            log.push_back("caption " + control.displayName());
            break;
        case ui::Change::Enabled: {
            const auto& timer = static_cast<const ui::Timer&>(control);
            log.push_back(std::string(timer.enabled() ? "enable " : "disable ") + control.displayName());
            scheduler.timerChanged(timer);
            break;
        }
        }
    }

    void beep() override
    {
        ++beeps;
        log.push_back("beep");
    }

    void end() override
    {
        ++ends;
        log.push_back("end");
        scheduler.stop();
    }

    void advance(int milliseconds) { clock.advance(std::chrono::milliseconds(milliseconds)); }
    void click(const ui::Button& button)
    {
        form.click(button);
        checkOneStageTimer();
    }

    // The window system's close control: the window goes, and its timers
    // with it.
    void close() { scheduler.stop(); }

    int enabledTimers() const
    {
        int n = 0;
        for (const ui::Timer* t : form.timers())
            n += t->enabled() ? 1 : 0;
        return n;
    }

    frmSynlig form;
    std::uint32_t nextSeed;
    ui::Scheduler scheduler{[this](const ui::Timer& t) {
        ++ticks;
        form.tick(t);
        checkOneStageTimer();
    }};
    ui::VirtualClock<ui::Scheduler> clock{scheduler};
    std::vector<std::string> log;
    int beeps = 0;
    int ends = 0;
    int ticks = 0;
    // The most timers enabled at once between two events; the show never
    // has two.
    int mostEnabledTimers = 0;

private:
    void checkOneStageTimer()
    {
        mostEnabledTimers = std::max(mostEnabledTimers, enabledTimers());
    }
};
