#pragma once

// Every text of the show is set in "MS Sans Serif"; only size and weight vary.
namespace ui {

struct Font {
    double points = 8.25;
    bool bold = false;
    constexpr bool operator==(const Font&) const = default;
};

namespace fonts {
inline constexpr Font regular{8.25, false};
inline constexpr Font bold{8.25, true};
inline constexpr Font large{9.75, false};
} // namespace fonts

} // namespace ui
