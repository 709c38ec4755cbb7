#pragma once

#include <QPointer>
#include <QSocketNotifier>

#include <csignal>
#include <functional>

namespace platform::qt {

// The polite requests to end the program: SIGTERM (kill, a shutdown),
// SIGHUP (the session ending) and SIGINT (Ctrl+C in a terminal). Each ends
// the show as its close control does, with status 0. The signal handler
// only writes a byte to a pipe; the event loop reads it and ends the show.
class Termination {
public:
    // Takes the three signals over. Made before the application object, so
    // that a request during start-up waits for the event loop rather than
    // killing the program. One at a time.
    Termination();
    ~Termination();
    Termination(const Termination&) = delete;
    Termination& operator=(const Termination&) = delete;

    // What a request does, from the event loop of `context`'s thread, for
    // as long as `context` lives.
    void onRequest(QObject& context, std::function<void()> end);

private:
    void read();

    int pipe_[2] = {-1, -1};
    struct sigaction before_[3] = {};
    QPointer<QSocketNotifier> notifier_;
    std::function<void()> end_;
};

} // namespace platform::qt
