#pragma once

#include <cstdint>

// What a binding reports of the user's mouse and keyboard, in the model's
// own terms. The numbers of the mouse buttons and of the shift state are
// the ones a press on the bare window hands to its handler.

namespace ui {

enum class MouseButton : std::int16_t { Left = 1, Right = 2, Middle = 4 };

namespace modifier {
inline constexpr std::int16_t none = 0;
inline constexpr std::int16_t shift = 1;
inline constexpr std::int16_t ctrl = 2;
inline constexpr std::int16_t alt = 4;
} // namespace modifier

// The keys that mean something to the window; every other key is Other.
enum class Key { Tab, BackTab, Left, Right, Up, Down, Space, Return, Escape, Other };

// A position on the window in model pixels; a fraction where the screen
// has more than one device pixel to a model pixel.
struct Point {
    double x = 0;
    double y = 0;
};

} // namespace ui
