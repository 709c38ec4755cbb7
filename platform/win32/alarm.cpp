#include "platform/win32/alarm.h"

#include "platform/win32/due_time.h"


namespace platform::win32 {

using namespace ui;

namespace {

// Missing from the mingw-w64 headers.
constexpr DWORD createWaitableTimerHighResolution = 0x2;

using TimerPeriod = UINT(WINAPI*)(UINT);

// timeBeginPeriod or timeEndPeriod from winmm.dll, which is loaded only
// where it is needed: loading it with the program would cost every start.
TimerPeriod timerPeriod(const char* name)
{
    const HMODULE winmm = LoadLibraryW(L"winmm.dll");
    const FARPROC found = winmm ? GetProcAddress(winmm, name) : nullptr;
    // Through void (*)(), which converts to any function type.
    return reinterpret_cast<TimerPeriod>(reinterpret_cast<void (*)()>(found));
}

} // namespace

SystemAlarm::SystemAlarm()
{
    QueryPerformanceFrequency(&frequency_);
    timer_ = CreateWaitableTimerExW(nullptr, nullptr, createWaitableTimerHighResolution, TIMER_ALL_ACCESS);
    if (!timer_) {
        timer_ = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
        const TimerPeriod begin = timerPeriod("timeBeginPeriod");
        periodRaised_ = begin && begin(1) == 0; // TIMERR_NOERROR
    }
}

SystemAlarm::~SystemAlarm()
{
    if (periodRaised_) {
        if (const TimerPeriod end = timerPeriod("timeEndPeriod"))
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
