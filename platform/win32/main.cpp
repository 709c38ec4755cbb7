#include "core/show.h"
#include "platform/win32/pictures.h"
#include "platform/win32/window.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // First, so the pictures decode while the window is made.
    platform::win32::Pictures pictures(instance);
    platform::win32::Window window(instance, frmSynlig::caption);
    core::Show show(window, pictures);
    return window.run(show.runner);
}
