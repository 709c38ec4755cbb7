#include "platform/win32/window.h"

#include "platform/win32/wide.h"
#include "platform/win32/window_class.h"
#include "ui/placement.h"

#include <windowsx.h>

namespace platform::win32 {

using namespace ui;

namespace {

// A fixed single border with a title bar and the close control alone: no
// sizing border, no minimise or maximise box.
constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD exStyle = 0;
// Keeps ticks coming while the system runs a loop of its own: the window
// being moved, or its system menu open.
constexpr UINT_PTR modalLoopTimer = 1;

std::optional<MouseButton> buttonOf(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: return MouseButton::Left;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: return MouseButton::Right;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

std::int16_t modifiersOf(WPARAM w)
{
    return static_cast<std::int16_t>((w & MK_SHIFT ? modifier::shift : 0) | (w & MK_CONTROL ? modifier::ctrl : 0) |
                                     (GetKeyState(VK_MENU) < 0 ? modifier::alt : 0));
}

Key keyOf(WPARAM virtualKey)
{
    switch (virtualKey) {
    case VK_TAB: return GetKeyState(VK_SHIFT) < 0 ? Key::BackTab : Key::Tab;
    case VK_LEFT: return Key::Left;
    case VK_RIGHT: return Key::Right;
    case VK_UP: return Key::Up;
    case VK_DOWN: return Key::Down;
    case VK_SPACE: return Key::Space;
    case VK_RETURN: return Key::Return;
    case VK_ESCAPE: return Key::Escape;
    default: return Key::Other;
    }
}

RECT workAreaOf(HMONITOR monitor)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    return info.rcWork;
}

// Bit 30 of a key message: the key was already down, so this is the
// keyboard's auto-repeat.
bool repeated(LPARAM l)
{
    return (l & (1 << 30)) != 0;
}

} // namespace

Window::Window(HINSTANCE instance, const char* title) : instance_(instance), title_(widened(title))
{
}

Window::~Window()
{
    if (window_)
        DestroyWindow(window_);
}

int Window::run(Runner& runner)
{
    runner_ = &runner;
    pacer_.emplace(runner, alarm_);

    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = procedure;
    type.hInstance = instance_;
    type.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
    type.lpszClassName = windowClass;
    if (!RegisterClassExW(&type))
        return 1;
    accessibility_.emplace(runner, devicePicture_);
    const Update first = runner.start(alarm_.now());
    // Made where it will show and as large, so that neither the screen nor
    // the window manager ever has it at another size: in the middle of the
    // primary screen at the system's scale, which a new window of a program
    // aware of each screen's scale takes there.
    const HMONITOR primary = MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
    const UINT dpi = GetDpiForSystem();
    const RECT frame = centredOn(dpi, workAreaOf(primary));
    if (!CreateWindowExW(exStyle, windowClass, title_.c_str(), style, frame.left, frame.top, frame.right - frame.left,
                         frame.bottom - frame.top, nullptr, nullptr, instance_, this))
        return 1;
    // The system may have put it on another screen, of another scale.
    if (GetDpiForWindow(window_) != dpi || MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST) != primary)
        centre();
    else
        fitClient();
    report(first);
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    giveIcons();
    return loop();
}

// The icons of the title bar, the taskbar and Alt+Tab, given once the first
// frame is on the screen: a window that has them as it is shown waits, under
// Wine, while they are turned into the window manager's form (a few
// milliseconds of every start).
void Window::giveIcons()
{
    const auto icon = [&](int metricX, int metricY) {
        return reinterpret_cast<LPARAM>(LoadImageW(instance_, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                   GetSystemMetrics(metricX), GetSystemMetrics(metricY), 0));
    };
    SendMessageW(window_, WM_SETICON, ICON_BIG, icon(SM_CXICON, SM_CYICON));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, icon(SM_CXSMICON, SM_CYSMICON));
}

// The window's messages and the alarm, one at a time on this thread. The
// alarm comes first when both are ready, so a stream of input cannot hold a
// tick back.
int Window::loop()
{
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                return static_cast<int>(message.wParam);
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        const HANDLE alarm = alarm_.handle();
        if (MsgWaitForMultipleObjectsEx(1, &alarm, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0)
            wake();
    }
}

void Window::wake()
{
    report(pacer_->woken());
}

// Presents what an event changed and sets the alarm for the next tick.
void Window::report(const Update& update)
{
    if (runner_->ended())
        return;
    const Surface& model = runner_->surface();
    for (const PixelRect& r : update.damage) {
        const PixelRect enlarged = devicePicture_.refresh(model, r);
        const PixelRect area = isEmpty(enlarged) ? r : enlarged;
        const RECT rect{area.x0, area.y0, area.x1, area.y1};
        InvalidateRect(window_, &rect, FALSE);
    }
    pacer_->follow();
    accessibility_->follow(window_);
}

void Window::paint()
{
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(window_, &ps);
    const Surface& shown = devicePicture_.pixels(runner_->surface());
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = shown.width();
    info.bmiHeader.biHeight = -shown.height(); // rows from the top, as the surface has them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // The whole surface, clipped by GDI to what needs painting.
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(shown.width()), static_cast<DWORD>(shown.height()), 0, 0, 0,
                      static_cast<UINT>(shown.height()), shown.data(), &info, DIB_RGB_COLORS);
    EndPaint(window_, &ps);
}

// The scale the window takes on a screen of `dpi` with the work area
// `work`: the screen's own where the window fits in it with its frame, or
// the largest whole scale below that fits (ui/scale.h).
scale::Ratio Window::scaleFor(UINT dpi, const RECT& work) const
{
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectExForDpi(&frame, style, FALSE, exStyle, dpi);
    const Surface& model = runner_->surface();
    return scale::fitting(scale::fromDpi(static_cast<int>(dpi)), model.width(), model.height(),
                          (work.right - work.left) - (frame.right - frame.left),
                          (work.bottom - work.top) - (frame.bottom - frame.top));
}

// The whole window, frame and all, for the model at `ratio` with the frame
// of a screen of `dpi`.
SIZE Window::outerSize(UINT dpi, scale::Ratio ratio) const
{
    const Surface& model = runner_->surface();
    RECT r{0, 0, scale::deviceLength(model.width(), ratio), scale::deviceLength(model.height(), ratio)};
    AdjustWindowRectExForDpi(&r, style, FALSE, exStyle, dpi);
    return {r.right - r.left, r.bottom - r.top};
}

// The whole window, frame and all, in the middle of a work area on a screen
// of `dpi`, at the scale it takes there, which it is set to show at from
// now on. Never with its title bar off the work area, where it could not
// be grabbed.
RECT Window::centredOn(UINT dpi, const RECT& work)
{
    devicePicture_.show(runner_->surface(), scaleFor(dpi, work));
    const SIZE size = outerSize(dpi, devicePicture_.ratio());
    const Position at = placeFrame({work.left, work.top, work.right, work.bottom}, size.cx, size.cy);
    return {at.x, at.y, at.x + size.cx, at.y + size.cy};
}

// Sizes the window for the screen it is on and puts it in the middle of
// that screen's work area.
void Window::centre()
{
    const RECT frame = centredOn(GetDpiForWindow(window_),
                                 workAreaOf(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY)));
    SetWindowPos(window_, nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    fitClient();
}

// Moved to a screen of another scale: the window takes the scale that fits
// there, at the place the system suggests.
void Window::rescale(UINT dpi, const RECT& suggested)
{
    const RECT work = workAreaOf(MonitorFromRect(&suggested, MONITOR_DEFAULTTONEAREST));
    devicePicture_.show(runner_->surface(), scaleFor(dpi, work));
    const SIZE size = outerSize(dpi, devicePicture_.ratio());
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    fitClient();
    InvalidateRect(window_, nullptr, FALSE);
}

// The window was sized for a frame as AdjustWindowRectExForDpi predicts it.
// Where the system draws another (Wine keeps the frame of its own scale
// when told of a new one), it is sized once more by the difference, so the
// client area holds the model at the scale shown exactly: never cut off,
// nor with a strip nothing paints.
void Window::fitClient()
{
    RECT client, outer;
    GetClientRect(window_, &client);
    GetWindowRect(window_, &outer);
    const Surface& shown = devicePicture_.pixels(runner_->surface());
    const int dx = shown.width() - client.right, dy = shown.height() - client.bottom;
    if (dx != 0 || dy != 0)
        SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left + dx, outer.bottom - outer.top + dy,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

Point Window::toModel(LPARAM position) const
{
    const scale::Ratio ratio = devicePicture_.ratio();
    return {scale::toModel(GET_X_LPARAM(position), ratio), scale::toModel(GET_Y_LPARAM(position), ratio)};
}

LRESULT CALLBACK Window::procedure(HWND window, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self || !self->runner_)
        return DefWindowProcW(window, message, w, l);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
        self->accessibility_->detach();
    }
    return self->handle(message, w, l);
}

LRESULT Window::handle(UINT message, WPARAM w, LPARAM l)
{
    Runner& runner = *runner_;
    // The show may end inside any of these, and the window with it.
    const HWND window = window_;
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1; // every pixel is painted
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        // The release must come here too, also outside the window.
        SetCapture(window_);
        report(runner.pointerDown(toModel(l), *buttonOf(message), modifiersOf(w), alarm_.now()));
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        if (!(w & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)))
            ReleaseCapture();
        report(runner.pointerUp(toModel(l), *buttonOf(message), alarm_.now()));
        return 0;
    case WM_MOUSEMOVE:
        report(runner.pointerMove(toModel(l)));
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (!repeated(l))
            report(runner.keyDown(keyOf(w), alarm_.now()));
        // With Alt, the system's keys too: Alt+F4 closes.
        return message == WM_KEYDOWN ? 0 : DefWindowProcW(window, message, w, l);
    case WM_KEYUP:
    case WM_SYSKEYUP:
        report(runner.keyUp(keyOf(w), alarm_.now()));
        return message == WM_KEYUP ? 0 : DefWindowProcW(window, message, w, l);
    case WM_CLOSE:
        // The close control, Alt+F4, the taskbar's Close.
        runner.close();
        return 0;
    case WM_GETDPISCALEDSIZE: {
        // About to move to a screen of another scale: the size the window
        // will take there, so that the rectangle WM_DPICHANGED suggests is
        // that size. By now the window lies mostly on that screen.
        const auto dpi = static_cast<UINT>(w);
        const RECT work = workAreaOf(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST));
        *reinterpret_cast<SIZE*>(l) = outerSize(dpi, scaleFor(dpi, work));
        return TRUE;
    }
    case WM_DPICHANGED:
        rescale(HIWORD(w), *reinterpret_cast<const RECT*>(l));
        return 0;
    case WM_GETOBJECT:
        return accessibility_->answer(window, w, l);
    case pressMessage:
        if (w < runner.buttons().size())
            report(runner.press(*runner.buttons()[w], alarm_.now()));
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        accessibility_->follow(window);
        return 0;
    case WM_ENTERSIZEMOVE:
    case WM_ENTERMENULOOP:
        SetTimer(window_, modalLoopTimer, USER_TIMER_MINIMUM, nullptr);
        return 0;
    case WM_EXITSIZEMOVE:
    case WM_EXITMENULOOP:
        KillTimer(window_, modalLoopTimer);
        return 0;
    case WM_TIMER:
        if (w == modalLoopTimer && WaitForSingleObject(alarm_.handle(), 0) == WAIT_OBJECT_0)
            wake();
        return 0;
    default: return DefWindowProcW(window, message, w, l);
    }
}

void Window::beep()
{
    MessageBeep(MB_OK);
}

// The show is over: nothing more reaches the runner, and the message loop
// returns 0.
void Window::end()
{
    alarm_.cancel();
    accessibility_->detach();
    if (window_)
        DestroyWindow(window_);
    PostQuitMessage(0);
}

} // namespace platform::win32
