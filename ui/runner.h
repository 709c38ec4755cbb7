#pragma once

#include "ui/controls.h"
#include "ui/events.h"
#include "ui/frame.h"
#include "ui/host.h"
#include "ui/input.h"
#include "ui/painter.h"
#include "ui/scheduler.h"

#include <chrono>
#include <optional>
#include <unordered_map>
#include <vector>

// Runs the window for a binding: the binding reports what happened and
// when, and the runner decides everything else.
//
// It owns the scheduler that says which tick is due, routes clicks and key
// presses to buttons the way the classic desktop does (focus, the pushed-in
// look, a click on release), raises the window's events, and after each
// event paints what changed into its surface and returns those rectangles
// and the time the next tick is due. A binding presents the rectangles,
// sets a wake-up for that time and reports it back; it holds no rule of how
// the window looks or when anything happens.
//
// Where no window manager frames the window, the runner draws the classic
// frame around it too and handles its parts: the surface is then the whole
// window, frame and all, and every position a binding reports is in it.
//
// Times are the binding's monotonic clock, or a test's virtual one.

namespace ui {

// What a binding provides that only the platform can.
class Platform {
public:
    virtual ~Platform() = default;
    virtual void beep() = 0;
    // The show is over: close the window and end the program with status 0.
    // Called once; nothing reaches the binding from the runner after it.
    virtual void end() = 0;
};

using Time = Scheduler::Time;

// What an event changed: the rectangles of the surface now painted anew,
// and when to report the time next.
struct Update {
    std::vector<PixelRect> damage;
    std::optional<Time> nextDue;
    // The user pressed on the title bar the runner draws: the binding lets
    // the window system move the window with the pointer.
    bool moveWindow = false;
};

// How long to wait for `due`, in whole milliseconds, rounded up so that a
// wake-up never comes before it.
std::chrono::milliseconds waitFor(Time due, Time now);

class Runner final : private Host {
public:
    Runner(Events& events, const Panel& window, Platform& platform, std::optional<Frame> frame = std::nullopt);
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Raises the created event and paints the whole window. The window's
    // controls must all be in place by now.
    Update start(Time now);

    // The time has come: every tick due by `now` runs, each at its due time.
    Update advanceTo(Time now);

    Update pointerDown(Point at, MouseButton button, std::int16_t modifiers, Time now);
    Update pointerMove(Point at);
    Update pointerUp(Point at, MouseButton button, Time now);
    Update keyDown(Key key, Time now);
    Update keyUp(Key key, Time now);
    // A button's press action from assistive technology: a click.
    Update press(const Button& button, Time now);
    // The window system's close control, or the session ending the program.
    Update close();
    // The window became the active one, or another one did.
    Update activated(bool active);

    // The window's handlers report their changes here.
    Host& host() { return *this; }

    // The whole window as the binding shows it: the client area, and the
    // frame around it if the runner draws one.
    const Surface& surface() const { return surface_; }
    // The surface's rectangle, known before the start.
    PixelRect surfaceRect() const;
    // Where the client area lies in the surface.
    Position clientOrigin() const { return origin_; }
    const std::optional<Frame>& frame() const { return frame_; }
    const Panel& window() const { return window_; }
    bool ended() const { return ended_; }
    std::optional<Time> nextDue() const { return scheduler_.nextDue(); }

    // Every button of the window in the order Tab visits them.
    const std::vector<const Button*>& buttons() const { return buttons_; }
    const Button* focused() const { return look_.focused; }
    // The button drawn pushed in, while the mouse or the space bar holds it.
    const Button* pressed() const { return look_.pressed; }
    // Whether the user can reach the button: shown and enabled.
    bool reachable(const Button& button) const;

private:
    // Host: what the window's handlers do.
    void changed(const Control& control, Change change) override;
    void beep() override;
    void end() override;

    template <typename Event>
    Update handle(Time now, Event event);
    Update finish(const ButtonLook& before);
    void repaint(const PixelRect& area);
    Point inClient(Point at) const;
    bool overClose(Point at) const;
    void click(const Button& button);
    void moveFocus(int step);
    void keepFocus();
    void touch(const Control& control, Change change);
    void stop();
    const Control* hit(const Panel& panel, int x, int y) const;

    Events& events_;
    const Panel& window_;
    Platform& platform_;
    Scheduler scheduler_;
    Surface surface_;
    std::vector<const Button*> buttons_;
    ButtonLook look_;
    std::optional<Frame> frame_;
    Position origin_;
    // The frame's close control held down by the mouse, and whether it
    // shows pushed in (the pointer is over it).
    bool closeHeld_ = false;
    bool closePushed_ = false;
    // What an event changed of the frame, in surface pixels.
    std::vector<PixelRect> frameDamage_;
    // The button held down by the mouse or the space bar; it clicks when
    // let go (the mouse: over it).
    const Button* held_ = nullptr;
    bool heldByKey_ = false;
    bool ended_ = false;

    // Where each control was last painted, and the controls an event has
    // changed, as they were before it, in the order it changed them.
    struct Touched {
        const Control* control;
        PixelRect rect;
        bool visible;
    };
    std::unordered_map<const Control*, PixelRect> painted_;
    std::vector<Touched> touched_;
};

} // namespace ui
