#pragma once

// Settings for Qt's platform layer, made once before the application object
// exists.

namespace ui::qt {

// On X11, send each repaint over the display connection instead of through
// shared memory. A tick repaints a few small rectangles; through shared
// memory Qt waits for the display to finish with each one before going on,
// which tripled the time a tick of the installation or the deletion took.
void preparePlatform();

} // namespace ui::qt
