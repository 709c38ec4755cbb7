#pragma once

#include "ui/input.h"

#include <cstdint>
#include <optional>
#include <string_view>

// What the page's events say, in the runner's terms: the DOM names a key
// by the character or action it stands for (KeyboardEvent.key) and a mouse
// button by its number (MouseEvent.button).

namespace platform::web {

using namespace ui;

Key keyOf(std::string_view domKey, bool shift);

// The main, middle and secondary buttons; none for the mouse's side buttons.
std::optional<MouseButton> mouseButtonOf(int domButton);

std::int16_t modifiersOf(bool shift, bool ctrl, bool alt);

} // namespace platform::web
