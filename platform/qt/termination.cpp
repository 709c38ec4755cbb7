#include "platform/qt/termination.h"

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace platform::qt {

namespace {

constexpr int requests[] = {SIGTERM, SIGHUP, SIGINT};

} // namespace

Termination::Termination()
{
    sigemptyset(&taken_);
    for (int request : requests) {
        struct sigaction before {};
        sigaction(request, nullptr, &before);
        // Ignored when the program started (nohup, a background job of a
        // script): it stays ignored, as its starter asked.
        if (before.sa_handler != SIG_IGN)
            sigaddset(&taken_, request);
    }
    pthread_sigmask(SIG_BLOCK, &taken_, &maskBefore_);
    fd_ = signalfd(-1, &taken_, SFD_CLOEXEC | SFD_NONBLOCK);
    if (fd_ < 0) {
        // Without a signalfd the signals keep their default action.
        pthread_sigmask(SIG_SETMASK, &maskBefore_, nullptr);
        sigemptyset(&taken_);
    }
}

Termination::~Termination()
{
    if (fd_ < 0)
        return;
    delete notifier_.data();
    // A request still pending would take its default action once unblocked.
    signalfd_siginfo info;
    while (read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
    }
    close(fd_);
    pthread_sigmask(SIG_SETMASK, &maskBefore_, nullptr);
}

void Termination::onRequest(QObject& context, std::function<void()> end)
{
    end_ = std::move(end);
    if (fd_ < 0)
        return;
    delete notifier_.data();
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, &context);
    QObject::connect(notifier_, &QSocketNotifier::activated, &context, [this] { deliver(); });
}

bool Termination::deliver()
{
    bool requested = false;
    signalfd_siginfo info;
    while (fd_ >= 0 && read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
        requested = true;
    if (requested && end_)
        end_();
    return requested;
}

} // namespace platform::qt
