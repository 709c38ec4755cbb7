#pragma once

#include <memory>
#include <thread>

namespace platform::qt {

// What makes the bell's sound. Any call but close() may wait on the sound
// server for as long as it likes.
class Sound {
public:
    virtual ~Sound() = default;
    // Gets ready to play, connecting to the sound server; false if it
    // cannot now.
    virtual bool open() = 0;
    // Starts the sound once; false if it did not start, and the sound is
    // to be closed and opened anew.
    virtual bool play() = 0;
    // Lets go of what open() took, at once.
    virtual void close() = 0;
};

// The bell of a window system that has none (Wayland): the desktop's bell
// sound, made by a Sound on a thread of its own, so that a slow, hung or
// missing sound server never holds the show back. The thread opens the
// sound at once, so that the first ring finds the server ready, and again
// at the next ring whenever opening or playing failed.
//
// Each ring sounds once at most, in turn, and none once the bell is
// destroyed.
class DesktopBell {
public:
    explicit DesktopBell(std::unique_ptr<Sound> sound);
    // Returns at once, even while the sound waits on the server: the thread
    // then finishes by itself once the server lets it go.
    ~DesktopBell();
    DesktopBell(const DesktopBell&) = delete;
    DesktopBell& operator=(const DesktopBell&) = delete;

    // Returns at once.
    void ring();

private:
    struct State;
    static void serve(State& state);

    std::shared_ptr<State> state_;
    std::thread thread_;
};

} // namespace platform::qt
