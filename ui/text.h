#pragma once

#include "ui/font.h"
#include "ui/surface.h"

#include <string_view>

// Texts in the show's face: which strike a font takes, how wide a caption
// is, and how it is inked.
//
// A point size names the em at 96 dots an inch, and the face's strikes are
// named by their cell of 1.2 em: 8.25 points is the 13-pixel strike, 9.75
// points the 16-pixel one. The face has no bold, so bold is struck twice, a
// pixel apart, with every advance a pixel wider, as the desktop the show
// imitates draws bold for such faces. Captions are UTF-8.

namespace ui::text {

struct Size {
    int width = 0;
    int height = 0;
};

int cellHeight(const Font& font);

// The cell one line of `caption` fills.
Size measure(std::string_view caption, const Font& font);

// Inks `caption` with its cell's top-left corner at (x, y), only inside
// `clip`.
void draw(Surface& surface, int x, int y, std::string_view caption, const Font& font, Pixel ink,
          const PixelRect& clip);

} // namespace ui::text
