/*
 * Makes the window, builds the show on it, and runs until the show ends.
 */
#include "core/show.h"
#include "platform/win32/window.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    platform::win32::Window window(instance, frmSynlig::caption);
    core::Show show(window);
    return window.run(show.runner);
}
