#include "ui/scheduler.h"

#include "ui/controls.h"

#include <algorithm>

namespace ui {

namespace {

Scheduler::Time intervalOf(const Timer& timer)
{
    return std::chrono::milliseconds(timer.interval());
}

// How late a tick may come and the ticks missed meanwhile still be made up
// at once. A busy machine holds a program back for tens of milliseconds now
// and then, longer than the binary stream's 50 ms: making those ticks up
// keeps the show on time. After a real halt, such as the computer sleeping,
// making up would race through a whole stage, so the grid starts anew.
constexpr Scheduler::Time catchUpLimit = std::chrono::seconds(1);

} // namespace

void Scheduler::timerChanged(const Timer& timer)
{
    std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
    if (timer.enabled() && timer.interval() > 0 && !stopped_)
        entries_.push_back({&timer, now_ + intervalOf(timer), nextOrder_++});
}

Scheduler::Entry* Scheduler::earliest()
{
    auto it = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    return it == entries_.end() ? nullptr : &*it;
}

void Scheduler::advanceTo(Time time)
{
    while (!stopped_) {
        Entry* entry = earliest();
        if (!entry || entry->due > time)
            break;
        const Timer& timer = *entry->timer;
        const Time interval = intervalOf(timer);
        const Time due = entry->due;
        // Move on before the handler runs: it may disable this timer or
        // enable another, and either changes the entries.
        entry->due = time - due >= std::max(interval, catchUpLimit) ? time + interval : due + interval;
        now_ = due;
        tick_(timer);
    }
    if (time > now_)
        now_ = time;
}

std::optional<Scheduler::Time> Scheduler::nextDue() const
{
    if (stopped_ || entries_.empty())
        return std::nullopt;
    return std::min_element(entries_.begin(), entries_.end(),
                            [](const Entry& a, const Entry& b) { return a.due < b.due; })
        ->due;
}

void Scheduler::stop()
{
    stopped_ = true;
    entries_.clear();
}

} // namespace ui
