// The show's window told that it has moved to a screen of another scale,
// as Windows tells a per-monitor aware window when it is dragged onto such
// a screen: the show runs as quorvel.exe runs it, and once its window is up
// it is sent WM_GETDPISCALEDSIZE for the new dots an inch, then
// WM_DPICHANGED with a rectangle such as Windows suggests: of the size the
// window answered, about the middle of where it is. Wine sends neither, and a message whose
// parameter points into the sender's memory cannot come from another
// process, hence a program of its own. The window stays up until closed.
//
//   change_dpi.exe DPI
//
// Prints "answered W x H": the outer size the window asked for.

#include "core/show.h"
#include "platform/win32/window.h"
#include "platform/win32/window_class.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

UINT newDpi = 0;

void CALLBACK change(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    const HWND window = FindWindowW(platform::win32::windowClass, nullptr);
    RECT now;
    GetWindowRect(window, &now);
    SIZE size{now.right - now.left, now.bottom - now.top};
    SendMessageW(window, WM_GETDPISCALEDSIZE, newDpi, reinterpret_cast<LPARAM>(&size));
    std::printf("answered %ld x %ld\n", size.cx, size.cy);
    std::fflush(stdout);
    const POINT middle{(now.left + now.right) / 2, (now.top + now.bottom) / 2};
    const RECT suggested{middle.x - size.cx / 2, middle.y - size.cy / 2, middle.x - size.cx / 2 + size.cx,
                         middle.y - size.cy / 2 + size.cy};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(newDpi, newDpi), reinterpret_cast<LPARAM>(&suggested));
}

} // namespace

int main(int argc, char** argv)
{
    newDpi = argc == 2 ? static_cast<UINT>(std::strtoul(argv[1], nullptr, 10)) : 0;
    if (newDpi < 48) {
        std::fputs("usage: change_dpi.exe DPI\n", stderr);
        return 2;
    }
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    platform::win32::Window window(instance, frmSynlig::caption);
    core::Show show(window);
    // A thread timer: it goes off in the window's message loop, once the
    // window is up.
    SetTimer(nullptr, 0, 200, change);
    return window.run(show.runner);
}
