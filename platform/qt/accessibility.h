#pragma once

// The window's buttons for screen readers. The window draws its buttons
// itself, so Qt sees one window; these interfaces tell assistive
// technology that it holds push buttons, each named by its caption, where
// they are, which can be reached and which has the focus, and let it press
// them.

class QAccessibleInterface;

namespace ui {
class Runner;
}

namespace platform::qt {

class Window;

// The window's interface, with its buttons as children; registered with
// Qt, which deletes it with the window.
QAccessibleInterface* makeAccessible(Window& window, ui::Runner& runner);

// The focus moved to another button.
void focusMoved(Window& window, ui::Runner& runner);

} // namespace platform::qt
