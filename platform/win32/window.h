#pragma once

#include "ui/pacer.h"
#include "ui/runner.h"
#include "ui/scale.h"
#include "platform/win32/accessibility.h"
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
// client area at the scale of the screen it is on, or at the largest
// whole scale below it where the window would not fit the screen's work
// area; every model pixel a block of device pixels at a whole scale, the
// sharp method in between (150 %: the size every other window on that
// screen has, with no edge blurred over more than one device pixel, as the
// Linux window shows it). It takes the scale anew when it moves to a screen
// of another scale. Screen readers find its buttons (accessibility.h).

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
    scale::Ratio scaleFor(UINT dpi, const RECT& work) const;
    SIZE outerSize(UINT dpi, scale::Ratio ratio) const;
    RECT centredOn(UINT dpi, const RECT& work);
    void centre();
    void rescale(UINT dpi, const RECT& suggested);
    void fitClient();
    void giveIcons();
    Point toModel(LPARAM position) const;

    HINSTANCE instance_;
    std::wstring title_;
    HWND window_ = nullptr;
    Runner* runner_ = nullptr;
    SystemAlarm alarm_;
    std::optional<Pacer> pacer_;
    // The surface as the screen gets it, enlarged where it has more than one
    // device pixel to a model pixel.
    scale::DevicePicture devicePicture_;
    std::optional<Accessibility> accessibility_;
};

} // namespace platform::win32
