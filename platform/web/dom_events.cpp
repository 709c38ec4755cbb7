/*
 * Translates what the page's events report into the runner's input types: DOM key names become Key
 * values, DOM mouse button numbers become MouseButton values, and three modifier flags become one
 * bit set. Each function is a plain mapping with no shared state.
 */
#include "platform/web/dom_events.h"

namespace platform::web {

using namespace ui;

Key keyOf(std::string_view domKey, bool shift)
{
    // Shift turns Tab into BackTab, so Shift+Tab moves focus backwards.
    if (domKey == "Tab")
        return shift ? Key::BackTab : Key::Tab;
    if (domKey == "ArrowLeft")
        return Key::Left;
    if (domKey == "ArrowRight")
        return Key::Right;
    if (domKey == "ArrowUp")
        return Key::Up;
    if (domKey == "ArrowDown")
        return Key::Down;
    // KeyboardEvent.key names the space bar by the character itself.
    if (domKey == " ")
        return Key::Space;
    if (domKey == "Enter")
        return Key::Return;
    if (domKey == "Escape")
        return Key::Escape;
    // Letters, digits and any key not matched above all become Other.
    return Key::Other;
}

std::optional<MouseButton> mouseButtonOf(int domButton)
{
    switch (domButton) {
    case 0: return MouseButton::Left;
    case 1: return MouseButton::Middle;
    case 2: return MouseButton::Right;
    default: return std::nullopt;
    }
}

std::int16_t modifiersOf(bool shift, bool ctrl, bool alt)
{
    return static_cast<std::int16_t>((shift ? modifier::shift : 0) | (ctrl ? modifier::ctrl : 0) |
                                     (alt ? modifier::alt : 0));
}

} // namespace platform::web
