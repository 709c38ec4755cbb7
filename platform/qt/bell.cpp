/*
 * Defines the desktop bell's ring; its body is empty, so nothing plays.
 */
#include "platform/qt/bell.h"

namespace platform::qt {

void DesktopBell::ring()
{
}

} // namespace platform::qt
