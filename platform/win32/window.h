#pragma once

#include "ui/pacer.h"
#include "ui/runner.h"
#include "ui/scale.h"
#include "platform/win32/alarm.h"

#include <windows.h>

#include <optional>
#include <string>

// The show's window on Windows. Like the Linux one it only shows: it
// presents the runner's surface with GDI, reports the user's input and the
// time to the runner, wakes when the runner says the next tick is due, and
// provides the beep and the end. How anything looks and when anything
// happens is the runner's.
//
// The window is per-monitor DPI aware: its client area is the model's
// 444 x 263 pixels at the scale of the screen it is on, every model pixel
// a block of device pixels at a whole scale and the sharp method in
// between, and it is sized anew when it moves to a screen of another scale.

namespace platform::win32 {

using namespace ui;

class Window final : public Platform {
public:
    Window(HINSTANCE instance, const char* title);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Starts the runner, opens the window centred on its screen's work area
    // with the first frame, and runs the show until it ends. Returns the
    // program's exit status.
    int run(Runner& runner);

    // Platform
    void beep() override;
    void end() override;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    int loop();
    void report(const Update& update);
    void wake();
    void paint();
    void useDpi(UINT dpi);
    SIZE outerSize(UINT dpi) const;
    void centre();
    Point toModel(LPARAM position) const;

    HINSTANCE instance_;
    std::wstring title_;
    HWND window_ = nullptr;
    Runner* runner_ = nullptr;
    SystemAlarm alarm_;
    std::optional<Pacer> pacer_;
    // The surface as the screen gets it, enlarged where it has more than one
    // device pixel to a model pixel.
    scale::Screen screen_;
};

} // namespace platform::win32
