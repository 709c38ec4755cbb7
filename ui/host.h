#pragma once

// What the window's controls and handlers need from whoever hosts them: a
// toolkit binding in the program, a recorder in the tests. The model never
// holds a widget; it speaks outward only through this.

namespace ui {

class Control;
enum class Change;

class Host {
public:
    virtual ~Host() = default;

    // A control's visible flag, width, caption or timer state has changed.
    virtual void changed(const Control& control, Change change) = 0;
    virtual void beep() = 0;
    // Close the window and end the program; no handler runs after this.
    virtual void end() = 0;
};

} // namespace ui
