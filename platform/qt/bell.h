#pragma once

// The beep where the display has no bell of its own to ring (Wayland): the
// desktop's bell sound, played through the sound server. Until it is
// there, the beep is silent on Wayland, as Qt's is.

namespace platform::qt {

class DesktopBell {
public:
    void ring();
};

} // namespace platform::qt
