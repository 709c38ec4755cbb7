/*
 * Converts the picture to ARGB32 and scans it row by row from the top. Each new opaque colour gets
 * the next palette index from the indexOf lambda, which reuses indices of colours already in the
 * map. The leading colours are indexed before any pixel.
 */
#include "indexed.h"

#include <map>
#include <stdexcept>
#include <string>

namespace drawart {

IndexedPicture indexColours(const QImage& picture, const QList<QRgb>& leading, int maxColours)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    IndexedPicture out;
    out.width = argb.width();
    out.height = argb.height();
    out.indices.reserve(size_t(out.width) * size_t(out.height));
    out.transparent.reserve(out.indices.capacity());

    std::map<QRgb, int> known;
    auto indexOf = [&](QRgb colour) {
        const auto found = known.find(colour);
        if (found != known.end()) {
            return found->second;
        }
        const int index = int(out.palette.size());
        // Leading colours count toward the limit. For example, with maxColours 255, the 256th
        // distinct colour throws.
        if (index >= maxColours) {
            throw std::runtime_error("picture needs more than " + std::to_string(maxColours)
                                     + " colours");
        }
        out.palette.append(colour);
        known.emplace(colour, index);
        return index;
    };
    for (QRgb colour : leading) {
        // Leading colours are forced opaque so they match pixels, which reach indexOf only with
        // alpha 255. A repeated leading colour takes no second entry.
        indexOf(colour | 0xFF000000u);
    }

    for (int y = 0; y < out.height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < out.width; ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0) {
                // Index 0 is only a placeholder: the writers use the transparent mark, not this
                // index.
                out.indices.push_back(0);
                out.transparent.push_back(true);
                continue;
            }
            if (alpha != 255) {
                throw std::runtime_error("partly transparent pixel at " + std::to_string(x) + ","
                                         + std::to_string(y));
            }
            // The byte cast holds only while maxColours is at most 256.
            out.indices.push_back(uint8_t(indexOf(line[x])));
            out.transparent.push_back(false);
        }
    }
    return out;
}

} // namespace drawart
