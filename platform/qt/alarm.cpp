/*
 * Implements the Qt alarm: a started elapsed timer gives monotonic time, and one precise
 * single-shot QTimer emits wentOff.
 */
#include "platform/qt/alarm.h"

namespace platform::qt {

TimerAlarm::TimerAlarm()
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TimerAlarm::wentOff);
    elapsed_.start();
}

Time TimerAlarm::now() const
{
    return Time(elapsed_.nsecsElapsed());
}

void TimerAlarm::wakeAt(Time due)
{
    // Starting the timer again replaces any pending wake-up, so at most one is ever pending.
    timer_.start(static_cast<int>(waitFor(due, now()).count()));
}

void TimerAlarm::cancel()
{
    timer_.stop();
}

} // namespace platform::qt
