#include "core/show.h"
#include "ui/win32/pictures.h"
#include "ui/win32/window.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // First, so the pictures decode while the window is made.
    ui::win32::Pictures pictures(instance);
    ui::win32::Window window(instance, frmSynlig::caption);
    core::Show show(window, pictures);
    return window.run(show.runner);
}
