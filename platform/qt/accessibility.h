#pragma once

// The window's buttons for screen readers. The window draws its buttons
// itself, so Qt sees one widget; these interfaces tell assistive
// technology that it holds push buttons, each named by its caption, where
// they are, which can be reached and which has the focus, and let it press
// them.

namespace ui {
class Runner;
}

namespace platform::qt {

class Window;

void installAccessibility(Window& window, ui::Runner& runner);

// The focus moved to another button.
void focusMoved(Window& window, ui::Runner& runner);

} // namespace platform::qt
