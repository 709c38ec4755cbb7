#pragma once

#include "ui/design.h"
#include "ui/surface.h"

// Where the painter gets the pictures' pixels. Decoding is the binding's
// (each platform has its own image codecs); the model only draws what it is
// handed. A picture that cannot be decoded is an empty surface and draws
// nothing. A picture's pixels may be transparent: an alpha below one half
// (the top byte of the pixel) leaves what lies beneath.

namespace ui {

class PictureSource {
public:
    virtual ~PictureSource() = default;
    virtual const Surface& picture(Picture which) = 0;
};

} // namespace ui
