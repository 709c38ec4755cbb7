#pragma once

#include <QPointer>
#include <QSocketNotifier>

#include <csignal>
#include <functional>

namespace platform::qt {

// The polite requests to end the program: SIGTERM (kill, a shutdown),
// SIGHUP (the session ending) and SIGINT (Ctrl+C in a terminal). Each ends
// the show as its close control does, with status 0.
//
// The three signals are blocked and read from a signalfd, so a request is
// never lost and never handled halfway through a tick: it waits, pending,
// until the event loop reads it, and the window can ask whether one has
// come before it lets a tick run (deliver()). That holds whenever the
// request came, even while the process was stopped.
class Termination {
public:
    // Takes the three signals over. Made before the application object:
    // the threads Qt starts inherit the blocked signals, so none of them can
    // take a request with the signal's default action. One at a time.
    Termination();
    ~Termination();
    Termination(const Termination&) = delete;
    Termination& operator=(const Termination&) = delete;

    // What a request does, from the event loop of `context`'s thread, for
    // as long as `context` lives.
    void onRequest(QObject& context, std::function<void()> end);

    // Acts on a request that has reached the process but not yet the event
    // loop. Returns whether there was one.
    bool deliver();

private:
    int fd_ = -1;
    sigset_t taken_{};
    sigset_t maskBefore_{};
    QPointer<QSocketNotifier> notifier_;
    std::function<void()> end_;
};

} // namespace platform::qt
