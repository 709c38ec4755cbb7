#pragma once

#include "ui/pacer.h"

#include <windows.h>

// The Windows program's clock and wake-up: the performance counter, and a
// waitable timer the message loop waits on beside the window's messages.
//
// Where the system has it (Windows 10 version 1803 on) the timer is a
// high-resolution one, which goes off within about a millisecond of its
// due time. Elsewhere it is an ordinary one, and the system's timer period
// is held at 1 ms for as long as the alarm lives, instead of the default
// 15.6 ms; it is given back when the alarm goes.

namespace platform::win32 {

using namespace ui;

class SystemAlarm final : public Alarm {
public:
    SystemAlarm();
    ~SystemAlarm() override;
    SystemAlarm(const SystemAlarm&) = delete;
    SystemAlarm& operator=(const SystemAlarm&) = delete;

    Time now() const override;
    void wakeAt(Time due) override;
    void cancel() override;

    // Signalled when the alarm goes off; a wait on it resets it.
    HANDLE handle() const { return timer_; }

private:
    LARGE_INTEGER frequency_{};
    HANDLE timer_ = nullptr;
    bool periodRaised_ = false;
};

} // namespace platform::win32
