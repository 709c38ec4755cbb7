#include "core/show.h"
#include "ui/win32/pictures.h"
#include "ui/win32/window.h"

#include <objbase.h>
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // The imaging component is COM; the window's thread is its apartment.
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)))
        return 1;
    int status = 1;
    {
        ui::win32::Pictures pictures(instance);
        ui::win32::Window window(instance, pictures, frmSynlig::caption);
        core::Show show(window, pictures);
        status = window.run(show.runner);
    }
    CoUninitialize();
    return status;
}
