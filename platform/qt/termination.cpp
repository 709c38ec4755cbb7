#include "platform/qt/termination.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform::qt {

namespace {

constexpr int requests[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe's write end, for the handler; -1 while no Termination exists.
volatile sig_atomic_t writeEnd = -1;

// Async-signal-safe: one write to a non-blocking pipe. A full pipe already
// holds a request, so a lost byte loses nothing.
void requested(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(writeEnd, &byte, 1);
    errno = saved;
}

} // namespace

Termination::Termination()
{
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        // Without a pipe the signals keep their default action.
        pipe_[0] = pipe_[1] = -1;
        return;
    }
    writeEnd = pipe_[1];
    struct sigaction action {};
    action.sa_handler = requested;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 3; ++i) {
        sigaction(requests[i], nullptr, &before_[i]);
        // Ignored when the program started (nohup, a background job of a
        // script): it stays ignored, as its starter asked.
        if (before_[i].sa_handler != SIG_IGN)
            sigaction(requests[i], &action, nullptr);
    }
}

Termination::~Termination()
{
    if (pipe_[1] < 0)
        return;
    for (int i = 0; i < 3; ++i)
        sigaction(requests[i], &before_[i], nullptr);
    writeEnd = -1;
    delete notifier_.data();
    close(pipe_[0]);
    close(pipe_[1]);
}

void Termination::onRequest(QObject& context, std::function<void()> end)
{
    end_ = std::move(end);
    if (pipe_[0] < 0)
        return;
    delete notifier_.data();
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, &context);
    QObject::connect(notifier_, &QSocketNotifier::activated, &context, [this] { read(); });
}

void Termination::read()
{
    char bytes[16];
    while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    if (end_)
        end_();
}

} // namespace platform::qt
