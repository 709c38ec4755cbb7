/*
 * Wakes the program at a given time with a Windows waitable timer, and tells time from the
 * performance counter in nanoseconds. The constructor prefers a high-resolution timer. Only where
 * that cannot be made does it fall back to an ordinary one and ask for 1 ms system timer
 * resolution, which the destructor gives back.
 */
#include "ui/win32/alarm.h"

#include "ui/win32/due_time.h"

#include <timeapi.h>

namespace ui::win32 {

namespace {

// Missing from the mingw-w64 headers.
constexpr DWORD createWaitableTimerHighResolution = 0x2;

} // namespace

SystemAlarm::SystemAlarm()
{
    QueryPerformanceFrequency(&frequency_);
    timer_ = CreateWaitableTimerExW(nullptr, nullptr, createWaitableTimerHighResolution, TIMER_ALL_ACCESS);
    if (!timer_) {
        timer_ = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
        periodRaised_ = timeBeginPeriod(1) == TIMERR_NOERROR;
    }
}

SystemAlarm::~SystemAlarm()
{
    if (periodRaised_)
        timeEndPeriod(1);
    if (timer_)
        CloseHandle(timer_);
}

Time SystemAlarm::now() const
{
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    // Whole seconds and the rest apart, so the product cannot overflow.
    const long long f = frequency_.QuadPart;
    const long long c = counter.QuadPart;
    // With a 10 MHz counter at 25,000,000, this gives 2 s plus 5,000,000 × 1e9 / 1e7 ns, which is
    // 2.5e9 ns.
    return Time((c / f) * 1'000'000'000LL + (c % f) * 1'000'000'000LL / f);
}

void SystemAlarm::wakeAt(Time due)
{
    LARGE_INTEGER when;
    when.QuadPart = relativeDueTime(due, now());
    SetWaitableTimer(timer_, &when, 0, nullptr, nullptr, FALSE);
}

void SystemAlarm::cancel()
{
    CancelWaitableTimer(timer_);
}

} // namespace ui::win32
