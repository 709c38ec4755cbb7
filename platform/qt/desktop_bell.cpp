#include "platform/qt/desktop_bell.h"

#include <condition_variable>
#include <mutex>

namespace platform::qt {

struct DesktopBell::State {
    explicit State(std::unique_ptr<Sound> sound) : sound(std::move(sound)) {}

    std::unique_ptr<Sound> sound;
    std::mutex mutex;
    std::condition_variable woken;
    // The rings not yet served.
    int rings = 0;
    bool ending = false;
    // The thread is in a call to the sound, which may not return soon.
    bool calling = false;
};

DesktopBell::DesktopBell(std::unique_ptr<Sound> sound) : state_(std::make_shared<State>(std::move(sound)))
{
    // The thread keeps the state alive, should it outlive the bell.
    thread_ = std::thread([state = state_] { serve(*state); });
}

DesktopBell::~DesktopBell()
{
    bool calling = false;
    {
        const std::lock_guard lock(state_->mutex);
        state_->ending = true;
        state_->rings = 0;
        calling = state_->calling;
    }
    state_->woken.notify_all();
    // Between calls the thread only closes the sound and ends, at once; in
    // a call it may wait on the server, and the program must not.
    if (calling)
        thread_.detach();
    else
        thread_.join();
}

void DesktopBell::ring()
{
    {
        const std::lock_guard lock(state_->mutex);
        ++state_->rings;
    }
    state_->woken.notify_one();
}

// Serves the rings in turn. The lock is let go for every call to the
// sound, so that ring() never waits for the sound server.
void DesktopBell::serve(State& s)
{
    std::unique_lock lock(s.mutex);
    bool open = false;
    // Makes one call to the sound unless the bell is ending; false if it is
    // ending, before the call or after it.
    const auto call = [&](const auto& what) {
        if (s.ending)
            return false;
        s.calling = true;
        lock.unlock();
        what();
        lock.lock();
        s.calling = false;
        return !s.ending;
    };
    bool going = call([&] { open = s.sound->open(); });
    while (going) {
        s.woken.wait(lock, [&] { return s.ending || s.rings > 0; });
        if (s.ending)
            break;
        --s.rings;
        if (!open)
            going = call([&] { open = s.sound->open(); });
        if (!going || !open)
            continue;
        bool played = false;
        going = call([&] { played = s.sound->play(); });
        if (!played) {
            lock.unlock();
            s.sound->close();
            lock.lock();
            open = false;
        }
    }
    lock.unlock();
    if (open)
        s.sound->close();
}

} // namespace platform::qt
