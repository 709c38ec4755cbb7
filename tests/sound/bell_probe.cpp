// Rings the desktop bell the way the program does on Wayland, for the
// tests that watch what ringing touches and whether it holds its caller:
//
//   bell_probe [--wait] RINGS
//
// Prepares the sound server's settings and makes the bell (which opens its
// sound at once), waits for a line or the end of its input, rings RINGS
// times, and with --wait waits until the bell has tried each: opening the
// sound, and for each ring opening it anew or playing. Then, at the next
// line or the end of its input, it ends the bell, prints "done" and exits
// 0.

#include "platform/qt/canberra_sound.h"
#include "platform/qt/desktop_bell.h"
#include "platform/qt/sound_server.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>

namespace {

using namespace platform::qt;

struct Tries {
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;

    void add()
    {
        {
            const std::lock_guard lock(mutex);
            ++count;
        }
        changed.notify_all();
    }
};

// The program's sound, counting what the bell asks of it.
class Counted final : public Sound {
public:
    explicit Counted(std::shared_ptr<Tries> tries)
        : tries_(std::move(tries)), sound_("Quorvel", "io.github.quorvel.Quorvel")
    {
    }

    bool open() override { return counted(sound_.open()); }
    bool play() override { return counted(sound_.play()); }
    void close() override { sound_.close(); }

private:
    bool counted(bool result)
    {
        tries_->add();
        return result;
    }

    std::shared_ptr<Tries> tries_;
    CanberraSound sound_;
};

} // namespace

int main(int argc, char** argv)
{
    const bool wait = argc == 3 && std::strcmp(argv[1], "--wait") == 0;
    if (argc != 2 + wait) {
        std::fprintf(stderr, "usage: bell_probe [--wait] RINGS\n");
        return 2;
    }
    const int rings = std::atoi(argv[argc - 1]);
    prepareSoundServer();
    auto tries = std::make_shared<Tries>();
    {
        DesktopBell bell(std::make_unique<Counted>(tries));
        std::string line;
        std::getline(std::cin, line);
        for (int i = 0; i < rings; ++i)
            bell.ring();
        if (wait) {
            std::unique_lock lock(tries->mutex);
            tries->changed.wait(lock, [&] { return tries->count == 1 + rings; });
        }
        std::getline(std::cin, line);
    }
    std::puts("done");
    return 0;
}
