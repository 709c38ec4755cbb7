// Turns a drawn picture into palette indices for the GIF and icon writers.
//
// The pictures are drawn with few enough colours that every one of them gets
// its own palette entry; nothing is dithered or approximated. A picture that
// needs more than a palette holds is a drawing mistake and stops the tool.
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace drawart {

struct IndexedPicture {
    int width = 0;
    int height = 0;
    QList<QRgb> palette;          // opaque colours, in the order given below
    std::vector<uint8_t> indices; // row by row from the top, one byte a pixel
    std::vector<bool> transparent; // true where the picture is see-through
};

// Gives each opaque colour an index in the order the colours first appear,
// row by row, after the colours in `leading`, which always take the first
// entries. Fully transparent pixels get index 0 and a mark in `transparent`;
// partly transparent pixels are an error, as neither format can hold them.
IndexedPicture indexColours(const QImage& picture, const QList<QRgb>& leading = {},
                            int maxColours = 256);

} // namespace drawart
