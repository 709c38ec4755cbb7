#pragma once

#include "ui/scheduler.h"

#include <chrono>

// Time for the tests and the tools: advancing it delivers every tick that
// falls due on the way, in order and each at its own due time, so the whole
// show plays in milliseconds through the same scheduler and handlers as the
// program. It drives anything that says when it is next due and can be
// brought to a time: the scheduler itself, or the runner around it.

namespace ui {

template <typename Driven>
class VirtualClock {
public:
    explicit VirtualClock(Driven& driven, Scheduler::Time start = {}) : driven_(driven), now_(start) {}

    void advance(std::chrono::milliseconds by)
    {
        const Scheduler::Time target = now_ + by;
        for (auto due = driven_.nextDue(); due && *due <= target; due = driven_.nextDue())
            driven_.advanceTo(*due);
        driven_.advanceTo(target);
        now_ = target;
    }

    Scheduler::Time now() const { return now_; }

private:
    Driven& driven_;
    Scheduler::Time now_;
};

} // namespace ui
