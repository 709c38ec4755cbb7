#pragma once

#include "ui/runner.h"

// Keeps a binding's wake-ups in step with the runner's ticks.
//
// After every event the alarm is set for the moment the runner's next tick
// is due, on the binding's monotonic clock, and when it goes off the runner
// is told the time the clock reads then, not the time the alarm was set
// for. So the grid of ticks stays the runner's: an alarm that can only go
// off on the system's coarse tick makes a tick late by at most that much,
// one that goes off early delivers nothing and is set again, and no
// interval is ever counted from a wake-up.

namespace ui {

// The binding's clock and the one wake-up it can have pending.
class Alarm {
public:
    virtual ~Alarm() = default;
    virtual Time now() const = 0;
    // Go off at `due` or as soon after it as the system can; replaces the
    // pending wake-up.
    virtual void wakeAt(Time due) = 0;
    virtual void cancel() = 0;
};

class Pacer {
public:
    Pacer(Runner& runner, Alarm& alarm) : runner_(runner), alarm_(alarm) {}

    // After the binding has reported an event (or a wake-up) to the runner
    // and presented its update.
    void follow();

    // The alarm went off: every tick due by now runs. The binding presents
    // the update, then follows it.
    Update woken() { return runner_.advanceTo(alarm_.now()); }

private:
    Runner& runner_;
    Alarm& alarm_;
};

} // namespace ui
