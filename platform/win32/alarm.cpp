/*
 * Provides the program's clock and wake-up timer. The constructor asks for a high-resolution
 * waitable timer and, failing that, makes an ordinary one and raises the system timer period to 1
 * ms, which the destructor gives back. now turns the performance counter into nanoseconds; wakeAt
 * sets the timer relative to now, and cancel stops it.
 */
#include "platform/win32/alarm.h"

#include "platform/win32/due_time.h"
#include "platform/win32/system_library.h"

namespace platform::win32 {

using namespace ui;

namespace {

// Missing from the mingw-w64 headers.
constexpr DWORD createWaitableTimerHighResolution = 0x2;

// timeBeginPeriod or timeEndPeriod, from winmm.dll.
using TimerPeriod = UINT WINAPI(UINT);

TimerPeriod* timerPeriod(const char* name)
{
    return systemFunction<TimerPeriod>(L"winmm.dll", name);
}

} // namespace

SystemAlarm::SystemAlarm()
{
    QueryPerformanceFrequency(&frequency_);
    timer_ = CreateWaitableTimerExW(nullptr, nullptr, createWaitableTimerHighResolution, TIMER_ALL_ACCESS);
    if (!timer_) {
        timer_ = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
        TimerPeriod* const begin = timerPeriod("timeBeginPeriod");
        // Only a raise that succeeded is marked, so the destructor never ends a period it did not
        // begin.
        periodRaised_ = begin && begin(1) == 0; // TIMERR_NOERROR
    }
}

SystemAlarm::~SystemAlarm()
{
    if (periodRaised_) {
        if (TimerPeriod* const end = timerPeriod("timeEndPeriod"))
            end(1);
    }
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
    // Example: with f = 10,000,000 and c = 25,000,000 this gives 2 s plus 0.5 s, that is
    // 2,500,000,000 ns.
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

} // namespace platform::win32
