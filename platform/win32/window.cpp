#include "platform/win32/window.h"

#include "ui/placement.h"

#include <windowsx.h>

namespace platform::win32 {

using namespace ui;

namespace {

constexpr wchar_t className[] = L"Quorvel";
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

// Bit 30 of a key message: the key was already down, so this is the
// keyboard's auto-repeat.
bool repeated(LPARAM l)
{
    return (l & (1 << 30)) != 0;
}

std::wstring widened(const char* utf8)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n > 0 ? n - 1 : 0), L'\0');
    if (n > 1)
        MultiByteToWideChar(CP_UTF8, 0, utf8, -1, out.data(), n);
    return out;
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
    type.hIcon = LoadIconW(instance_, MAKEINTRESOURCEW(1));
    type.hIconSm = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    type.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
    type.lpszClassName = className;
    if (!RegisterClassExW(&type))
        return 1;
    // Created hidden and sized afterwards: only the window knows the scale
    // of the screen it is on.
    if (!CreateWindowExW(exStyle, className, title_.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, nullptr, nullptr, instance_, this))
        return 1;
    report(runner.start(alarm_.now()));
    useDpi(GetDpiForWindow(window_));
    centre();
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    return loop();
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
        const PixelRect enlarged = screen_.refresh(model, r);
        const PixelRect area = isEmpty(enlarged) ? r : enlarged;
        const RECT rect{area.x0, area.y0, area.x1, area.y1};
        InvalidateRect(window_, &rect, FALSE);
    }
    pacer_->follow();
}

void Window::paint()
{
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(window_, &ps);
    const Surface& shown = screen_.pixels(runner_->surface());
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

// The model's surface at the scale of `dpi`, and the client area to hold it.
void Window::useDpi(UINT dpi)
{
    screen_.show(runner_->surface(), scale::fromDpi(static_cast<int>(dpi)));
}

SIZE Window::outerSize(UINT dpi) const
{
    const scale::Ratio ratio = scale::fromDpi(static_cast<int>(dpi));
    const Surface& model = runner_->surface();
    RECT r{0, 0, scale::deviceLength(model.width(), ratio), scale::deviceLength(model.height(), ratio)};
    AdjustWindowRectExForDpi(&r, style, FALSE, exStyle, dpi);
    return {r.right - r.left, r.bottom - r.top};
}

// The whole window, frame and all, in the middle of its screen's work area.
void Window::centre()
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const SIZE size = outerSize(GetDpiForWindow(window_));
    // Never with its title bar off the work area, where it could not be
    // grabbed.
    const Position at = placeFrame({work.left, work.top, work.right, work.bottom}, size.cx, size.cy);
    SetWindowPos(window_, nullptr, at.x, at.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

Point Window::toModel(LPARAM position) const
{
    const scale::Ratio ratio = screen_.ratio();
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
        // Moving to a screen of another scale: the exact size for it, so
        // the rectangle WM_DPICHANGED suggests needs no rounding.
        *reinterpret_cast<SIZE*>(l) = outerSize(static_cast<UINT>(w));
        return TRUE;
    }
    case WM_DPICHANGED: {
        useDpi(HIWORD(w));
        const RECT& r = *reinterpret_cast<const RECT*>(l);
        SetWindowPos(window_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    }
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
    if (window_)
        DestroyWindow(window_);
    PostQuitMessage(0);
}

} // namespace platform::win32
