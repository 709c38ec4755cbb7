#pragma once

#include <cstdint>

// The four events a window receives from its host.

namespace ui {

class Button;
class Timer;

class Events {
public:
    virtual ~Events() = default;

    // The window and every control exist; it has not been shown yet.
    virtual void created() = 0;
    // A mouse press on the window's own client area, outside every panel.
    virtual void mouseDown(std::int16_t button, std::int16_t shift, float x, float y) = 0;
    virtual void click(const Button& button) = 0;
    virtual void tick(const Timer& timer) = 0;
};

} // namespace ui
