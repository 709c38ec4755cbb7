// The window icon: the application icon's hand-placed 32-pixel image, so the
// title bar, the task bar and the menu show one design. Round the disc it is
// transparent, which the icon's one-bit mask holds exactly, as no pixel of
// the pixel art is partly transparent.

#include "drawings.h"

#include "app_icon.h"

namespace drawart {

QImage drawWindowIcon()
{
    return pixelAppIcon(32);
}

} // namespace drawart
