#include "show/tick_probe.h"

#include "core/frmSynlig.h"
#include "ui/runner.h"

#include <QEvent>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

#include <ctime>

namespace bench {

namespace {

Nanos threadCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + Nanos(t.tv_nsec);
}

} // namespace

TickProbe::TickProbe(const frmSynlig& form) : form_(form)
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
            ticks_.push_back(sample);
            // Ticks made up after a stall came at the same moment, and cost
            // nothing beyond the first's.
            for (int t = ticksBefore + 1; t < ticksAfter; ++t) {
                TickSample madeUp = sample;
                madeUp.handler = madeUp.cpu = Nanos(0);
                ticks_.push_back(madeUp);
            }
            if (afterTick)
                afterTick();
        }
        return true;
    }
    if (ticks_.empty())
        return false;
    TickSample& last = ticks_.back();
    if (event->type() == QEvent::Paint) {
        for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
            last.area += static_cast<std::int64_t>(r.width()) * r.height();
        return false;
    }
    if (event->type() == QEvent::UpdateRequest && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
        const auto begun = Clock::now();
        const Nanos cpuBegun = threadCpu();
        watched->event(event);
        last.cpu += threadCpu() - cpuBegun;
        last.repaint += Clock::now() - begun;
        return true;
    }
    return false;
}

} // namespace bench
