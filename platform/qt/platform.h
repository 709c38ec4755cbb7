#pragma once

// Settings of Qt's platform layer, made once before the application object
// exists. The program reads none of them from the user.

namespace platform::qt {

// On X11, each repaint goes over the display connection instead of through
// shared memory: a tick repaints a few small rectangles, and through shared
// memory Qt waits for the display to finish with each one before going on.
// With no session bus on the desktop, none is started for the program; with
// no runtime folder named, Qt makes none of its own. The sound server's
// client library is told where the user's sound server is, and so looks
// for none by itself (sound_server.h).
void preparePlatform();

} // namespace platform::qt
