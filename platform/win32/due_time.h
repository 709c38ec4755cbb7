#pragma once

#include "ui/scheduler.h"

#include <chrono>
#include <cstdint>
#include <ratio>

// What a waitable timer is set to for a wake-up at `due` when the clock
// reads `now`: a negative count of the timer's 100-nanosecond units, which
// the timer measures from the moment it is set, rounded up so that it never
// goes off before `due`. The system's interrupt-time clock it counts on and
// the performance counter run at the same rate, so a relative time keeps
// its length where an absolute one, being wall-clock time, would move with
// every adjustment of the date.

namespace platform::win32 {

using namespace ui;

using HundredNs = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr std::int64_t relativeDueTime(Scheduler::Time due, Scheduler::Time now)
{
    // Zero would be an absolute time long past; one unit is as soon.
    if (due <= now)
        return -1;
    return -std::chrono::ceil<HundredNs>(due - now).count();
}

} // namespace platform::win32
