#include "show/tick_probe.h"

#include "core/frmSynlig.h"

#include <QEvent>
#include <QPaintEvent>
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

TickProbe::TickProbe(frmSynlig& form) : form_(form)
{
    // A whole show has 424 ticks; no reallocation while a repaint is charged.
    ticks_.reserve(1024);
}

void TickProbe::created()
{
    form_.created();
}

void TickProbe::mouseDown(std::int16_t button, std::int16_t shift, float x, float y)
{
    form_.mouseDown(button, shift, x, y);
}

void TickProbe::click(const ui::Button& button)
{
    if (&button == &form_.Command1(2) && !started_) {
        started_ = true;
        start_ = Clock::now();
    }
    form_.click(button);
}

void TickProbe::tick(const ui::Timer& timer)
{
    const auto entered = Clock::now();
    const Nanos cpuEntered = threadCpu();
    form_.tick(timer);
    const Nanos cpuUsed = threadCpu() - cpuEntered;
    const auto left = Clock::now();
    if (started_) {
        TickSample sample;
        sample.stage = stageOfTimer(timer.name()).value_or(-1);
        sample.at = entered - start_;
        sample.handler = left - entered;
        sample.cpu = cpuUsed;
        ticks_.push_back(sample);
    }
    if (afterTick)
        afterTick();
}

// A widget's repaint arrives as an UpdateRequest on its top-level window,
// which paints every dirty widget into the backing store and flushes it to
// the screen. The probe delivers that event itself so it can time the
// whole of it; the paint events sent meanwhile pass through here too and
// give the area.
bool TickProbe::eventFilter(QObject* watched, QEvent* event)
{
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
