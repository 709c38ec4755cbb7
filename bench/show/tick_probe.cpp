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

bool TickProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (!started_)
        return false;
    // The window's wake-up: its only QTimer.
    if (event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched)) {
        const int ticksBefore = ticksDelivered(form_);
        const ui::Surface before = runner_.surface();
        const auto entered = Clock::now();
        const Nanos cpuEntered = threadCpu();
        watched->event(event);
        const Nanos cpuUsed = threadCpu() - cpuEntered;
        const auto left = Clock::now();
        const int ticksAfter = ticksDelivered(form_);
        if (ticksAfter > ticksBefore) {
            TickSample sample;
            sample.at = entered - start_;
            sample.handler = left - entered;
            sample.cpu = cpuUsed;
            sample.area = changed(before, runner_.surface());
            // Ticks made up after a stall came at the same moment, and cost
            // nothing beyond the first's; each belongs to its own stage.
            for (int t = ticksBefore + 1; t <= ticksAfter; ++t) {
                if (const std::optional<int> stage = stageOfTick(t)) {
                    sample.stage = *stage;
                    ticks_.push_back(sample);
                }
                sample.handler = sample.cpu = Nanos(0);
                sample.area = 0;
            }
            if (afterTick)
                afterTick();
        }
        return true;
    }
    return false;
}

} // namespace bench
