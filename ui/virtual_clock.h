#pragma once

#include "ui/scheduler.h"

#include <chrono>

// Time for the tests: advancing it delivers every tick that falls due on
// the way, in order and each at its own due time, so the whole show plays
// in milliseconds through the same scheduler and handlers as the program.

namespace ui {

class VirtualClock {
public:
    explicit VirtualClock(Scheduler& scheduler) : scheduler_(scheduler) {}

    void advance(std::chrono::milliseconds by)
    {
        const Scheduler::Time target = scheduler_.now() + by;
        for (auto due = scheduler_.nextDue(); due && *due <= target; due = scheduler_.nextDue())
            scheduler_.advanceTo(*due);
        scheduler_.advanceTo(target);
    }

    Scheduler::Time now() const { return scheduler_.now(); }

private:
    Scheduler& scheduler_;
};

} // namespace ui
