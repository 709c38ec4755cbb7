#include "show/tick_probe.h"

#include "core/frmSynlig.h"
#include "ui/runner.h"

#include <QEvent>
#include <QTimer>

#include <ctime>

namespace bench {

namespace {

Nanos threadCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + Nanos(t.tv_nsec);
}

// How many pixels differ between two surfaces of the same size.
std::int64_t changed(const ui::Surface& before, const ui::Surface& after)
{
    std::int64_t n = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            n += before.at(x, y) != after.at(x, y) ? 1 : 0;
    return n;
}

} // namespace

TickProbe::TickProbe(const frmSynlig& form, const ui::Runner& runner) : form_(form), runner_(runner)
{
    // A whole show has 424 ticks; no reallocation while a repaint is charged.
    ticks_.reserve(1024);
}

void TickProbe::start()
{
    started_ = true;
    start_ = Clock::now();
}

std::optional<int> TickProbe::runningStage() const
{
    for (const ui::Timer* t : form_.timers()) {
        if (t->enabled())
            return stageOfTimer(t->name());
    }
    return std::nullopt;
}

bool TickProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (!started_)
        return false;
    // The window's wake-up: its only QTimer.
    if (event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched)) {
        const std::optional<int> stage = runningStage();
        const int ticksBefore = ticksDelivered(form_);
        const ui::Surface before = runner_.surface();
        const auto entered = Clock::now();
        const Nanos cpuEntered = threadCpu();
        watched->event(event);
        const Nanos cpuUsed = threadCpu() - cpuEntered;
        const auto left = Clock::now();
        const int ticksAfter = ticksDelivered(form_);
        if (stage && ticksAfter > ticksBefore) {
            TickSample sample;
            sample.stage = *stage;
            sample.at = entered - start_;
            sample.handler = left - entered;
            sample.cpu = cpuUsed;
            sample.area = changed(before, runner_.surface());
            ticks_.push_back(sample);
            // Ticks made up after a stall came at the same moment, and cost
            // nothing beyond the first's.
            for (int t = ticksBefore + 1; t < ticksAfter; ++t) {
                TickSample madeUp = sample;
                madeUp.handler = madeUp.cpu = Nanos(0);
                madeUp.area = 0;
                ticks_.push_back(madeUp);
            }
            if (afterTick)
                afterTick();
        }
        return true;
    }
    return false;
}

} // namespace bench
