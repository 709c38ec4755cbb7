#pragma once

#include "ui/pacer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The Linux program's clock and wake-up: Qt's monotonic elapsed timer, and
// one precise single-shot Qt timer. Qt's timers count whole milliseconds;
// the wait is rounded up, so the alarm never goes off before its due time.

namespace platform::qt {

using namespace ui;

class TimerAlarm final : public QObject, public Alarm {
    Q_OBJECT

public:
    TimerAlarm();

    Time now() const override;
    void wakeAt(Time due) override;
    void cancel() override;

signals:
    void wentOff();

private:
    QElapsedTimer elapsed_;
    QTimer timer_;
};

} // namespace platform::qt
