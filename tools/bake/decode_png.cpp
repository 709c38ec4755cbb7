// A PNG through libpng's simplified reader, as 8-bit straight alpha.

#include "decode.h"

#include <png.h>

#include <stdexcept>

namespace bake {

// Never paletted, so the palette stays empty and the baker writes plain pixels; throws with
// libpng's message when reading fails.
Decoded decodePng(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        throw std::runtime_error(std::string("cannot read the PNG: ") + image.message);
    // Set after the header is read, so libpng converts any source format to 8-bit RGBA.
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> rgba(PNG_IMAGE_SIZE(image));
    // A stride of 0 packs the rows tightly from the top, as Decoded expects.
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot read the PNG: ") + image.message);
    Decoded out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    // Each RGBA group is reordered into ARGB; bytes 10 20 30 FF become 0xFF102030.
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
        out.pixels.push_back(argb(rgba[i + 3], rgba[i], rgba[i + 1], rgba[i + 2]));
    return out;
}

} // namespace bake
