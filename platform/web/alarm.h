#pragma once

#include "ui/pacer.h"

// The page's clock and wake-up: performance.now(), and a timer in a
// dedicated worker (js/alarm_worker.js). A hidden tab's own timers are held
// back to once a second; a worker's are not, so the ticks keep their time
// when the show plays behind another tab.

namespace platform::web {

using namespace ui;

class PageAlarm final : public Alarm {
public:
    Time now() const override;
    void wakeAt(Time due) override;
    void cancel() override;
};

} // namespace platform::web
