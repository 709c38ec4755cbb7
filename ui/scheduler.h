#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// When each enabled timer ticks next.
//
// Ticks are due on a fixed grid: a timer enabled at time t ticks at
// t + interval, t + 2 * interval, and so on, however late each tick was
// delivered, so lateness never adds up. A timer enabled inside a tick
// handler counts from that tick's due time, so the hand-over from one
// stage to the next adds no delay either. Ticks missed in a short stall of
// the machine are made up at once; only a halt of a second or more (and of
// more than an interval) drops them and restarts the grid, rather than
// racing through them.
//
// The scheduler reads no clock. The program's binding tells it the real
// time; the tests' virtual clock tells it any time it likes. Both deliver
// the same ticks through the same code.

namespace ui {

class Timer;

class Scheduler {
public:
    using Time = std::chrono::nanoseconds;
    using Tick = std::function<void(const Timer&)>;

    explicit Scheduler(Tick tick) : tick_(std::move(tick)) {}

    Time now() const { return now_; }
    // The time of an event from outside, such as a click.
    void setNow(Time now) { now_ = now; }

    // A timer was enabled or disabled.
    void timerChanged(const Timer& timer);

    // Deliver, in order, every tick due at or before `time`.
    void advanceTo(Time time);

    std::optional<Time> nextDue() const;

    // The window has ended: no tick is ever delivered again.
    void stop();

private:
    struct Entry {
        const Timer* timer;
        Time due;
        std::uint64_t order; // ties go to the timer enabled first
    };

    Entry* earliest();

    Tick tick_;
    std::vector<Entry> entries_;
    Time now_{0};
    std::uint64_t nextOrder_ = 0;
    bool stopped_ = false;
};

} // namespace ui
