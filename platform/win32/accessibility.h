#pragma once

#include "ui/runner.h"
#include "ui/scale.h"

#include <windows.h>

#include <cstdint>

// The window's buttons for screen readers, through Active Accessibility,
// which Narrator and NVDA read and UI Automation bridges to.
//
// The window draws its buttons itself, so to the system it is one plain
// window. A screen reader asks it for its client area's object with
// WM_GETOBJECT, and gets an IAccessible whose children are the buttons of
// the screen shown now, as simple elements numbered from 1 in the order Tab
// visits them: each a push button named by its caption, focused,
// unavailable or pressed as the runner has it, where it lies on the
// screen, and with the default action "Press", which presses it as the
// space bar does. Focus moves and changes of screen are announced with
// NotifyWinEvent.
//
// COM and oleacc are loaded at the first question, so a run that no screen
// reader watches never loads them. Calls come on the window's thread,
// through its message loop (a single-threaded apartment), so the object
// reads the runner directly. "Press" posts pressMessage to the window and
// returns: the press reaches the runner after the call, like any input.

namespace platform::win32 {

using namespace ui;

// A press asked for by assistive technology; WPARAM is the button's place in
// the runner's buttons().
constexpr UINT pressMessage = WM_APP + 1;

class ClientAccessible;

class Accessibility {
public:
    Accessibility(const Runner& runner, const scale::DevicePicture& picture) : runner_(runner), devicePicture_(picture) {}
    ~Accessibility();
    Accessibility(const Accessibility&) = delete;
    Accessibility& operator=(const Accessibility&) = delete;

    // WM_GETOBJECT: the client area's object; for any other object the
    // system's default answer.
    LRESULT answer(HWND window, WPARAM w, LPARAM l);

    // After every event the window handled: announces what a screen reader
    // follows, where it changed.
    void follow(HWND window);

    // The window is going: the object answers no more.
    void detach();

private:
    // What is announced when it changes.
    struct Seen {
        std::uint64_t shown = 0; // a bit for each of the runner's buttons
        long focus = -1;         // the focused child while the window has the focus
        const Button* pressed = nullptr;
        bool operator==(const Seen&) const = default;
    };
    Seen look(HWND window) const;

    const Runner& runner_;
    const scale::DevicePicture& devicePicture_;
    ClientAccessible* object_ = nullptr;
    Seen seen_;
};

} // namespace platform::win32
