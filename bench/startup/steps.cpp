// Where the program's start-up goes: the steps of platform/qt/main.cpp timed one
// by one in-process, up to the end of the window's first expose. On X11 the
// first frame is painted and sent within the start, and the expose only
// shows it; on Wayland the expose paints and sends it.
//
//   quorvel_bench_startup_steps     the steps, as one line of JSON

#include "core/show.h"
#include "platform/qt/alarm.h"
#include "platform/qt/application.h"
#include "platform/qt/window.h"

#include <QGuiApplication>
#include <QEvent>
#include <QWindow>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// Delivers the window's first expose itself, so what it costs can be
// timed, then leaves the event loop.
class FirstExpose final : public QObject {
public:
    double ms = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose || !watched->isWindowType() || ms > 0)
            return false;
        const auto begun = Clock::now();
        watched->event(event);
        ms = msSince(begun);
        if (static_cast<QWindow*>(watched)->isExposed())
            QCoreApplication::exit(0);
        return true;
    }
};

} // namespace

int main(int, char** argv)
{
    const auto begun = Clock::now();
    platform::qt::Application qt(argv[0]);
    const double application = msSince(begun);
    auto at = Clock::now();
    platform::qt::TimerAlarm alarm;
    platform::qt::Window window(alarm, qt.termination());
    core::Show show(window);
    QObject::connect(&alarm, &platform::qt::TimerAlarm::wentOff, &window, &platform::qt::Window::wake);
    const double build = msSince(at);
    FirstExpose expose;
    QCoreApplication::instance()->installEventFilter(&expose);
    at = Clock::now();
    window.start(show.runner, frmSynlig::caption);
    const double start = msSince(at);
    at = Clock::now();
    QGuiApplication::exec();
    const double toExpose = msSince(at) - expose.ms;
    std::printf(R"({"application_ms":%.2f,"show_and_window_ms":%.2f,"start_ms":%.2f,)"
                R"("wait_for_expose_ms":%.2f,"first_expose_ms":%.2f,"total_ms":%.2f})" "\n",
                application, build, start, toExpose, expose.ms, msSince(begun));
    return 0;
}
