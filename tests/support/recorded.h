#pragma once

#include "core/headless.h"
#include "ui/host.h"

#include <string>
#include <vector>

// The show on virtual time through the real runner, as core::Headless plays
// it, with every operation its handlers perform written down in order
// ("hide boxInstMac", "beep", "end"). The recorder sits between the window
// and the runner and passes each operation on, so clicks, ticks and
// painting are the program's own.
class Recorded final : private ui::Host {
public:
    // The binary stage's seeds count up from `firstSeed`.
    explicit Recorded(std::uint32_t firstSeed = 1) : show(firstSeed)
    {
        form().attach(*this);
    }

    frmSynlig& form() { return show.show.form; }
    ui::Runner& runner() { return show.show.runner; }
    void click(const ui::Button& button) { show.click(button); }
    void advance(int milliseconds) { show.advance(milliseconds); }

    int enabledTimers()
    {
        int n = 0;
        for (const ui::Timer* t : form().timers())
            n += t->enabled() ? 1 : 0;
        return n;
    }

    std::vector<std::string> log;
    int beeps = 0;

private:
    void changed(const ui::Control& control, ui::Change change) override
    {
        switch (change) {
        case ui::Change::Visible:
            log.push_back(std::string(control.visible() ? "show " : "hide ") + control.displayName());
            break;
        case ui::Change::Width: log.push_back("width " + control.displayName()); break;
        case ui::Change::Caption: log.push_back("caption " + control.displayName()); break;
        case ui::Change::Enabled:
            log.push_back(std::string(static_cast<const ui::Timer&>(control).enabled() ? "enable " : "disable ") +
                          control.displayName());
            break;
        }
        runner().host().changed(control, change);
    }

    void beep() override
    {
        ++beeps;
        log.push_back("beep");
        runner().host().beep();
    }

    void end() override
    {
        log.push_back("end");
        runner().host().end();
    }

public:
    core::Headless show;
};
