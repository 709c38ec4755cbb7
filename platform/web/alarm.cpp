#include "platform/web/alarm.h"

#include "platform/web/page_calls.h"

#include <emscripten.h>

namespace platform::web {

using namespace ui;

Time PageAlarm::now() const
{
    // Milliseconds with a fraction; as nanoseconds, exact for about a
    // hundred days.
    return Time(static_cast<Time::rep>(emscripten_get_now() * 1e6));
}

void PageAlarm::wakeAt(Time due)
{
    quorvel_wake_after(static_cast<double>(waitFor(due, now()).count()));
}

void PageAlarm::cancel()
{
    quorvel_cancel_wake();
}

} // namespace platform::web
