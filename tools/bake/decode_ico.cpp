// An icon file read by hand, as its format is a few headers over a bitmap:
// the file must hold exactly one image, a bitmap (not PNG) of 1, 4 or 8
// bits a pixel with its palette, or of 24 or 32 bits, followed by the
// one-bit mask whose set bits are transparent. A 32-bit image's own alpha
// is taken where it has any.

#include "decode.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bake {

namespace {

class Bytes {
public:
    explicit Bytes(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}

    unsigned u8(std::size_t at) const
    {
        if (at >= bytes_.size())
            throw std::runtime_error("the icon file ends early");
        return bytes_[at];
    }
    unsigned u16(std::size_t at) const { return u8(at) | u8(at + 1) << 8; }
    std::uint32_t u32(std::size_t at) const { return u16(at) | std::uint32_t(u16(at + 2)) << 16; }
    std::size_t size() const { return bytes_.size(); }

private:
    std::vector<unsigned char> bytes_;
};

// Bitmap rows are stored from the bottom, each padded to whole 32-bit words.
std::size_t stride(int width, int bits)
{
    return (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
}

} // namespace

Decoded decodeIco(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open the file");
    const Bytes file(std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {}));
    if (file.u16(0) != 0 || file.u16(2) != 1)
        throw std::runtime_error("not an icon file");
    if (file.u16(4) != 1)
        throw std::runtime_error("an icon file of " + std::to_string(file.u16(4)) + " images, not one");
    const std::size_t image = file.u32(6 + 12);
    if (file.u32(image) != 40)
        throw std::runtime_error("the icon's image is not a plain bitmap");

    Decoded out;
    out.width = static_cast<int>(file.u32(image + 4));
    // The height counts the colour bitmap and the mask.
    out.height = static_cast<int>(file.u32(image + 8)) / 2;
    const int bits = static_cast<int>(file.u16(image + 14));
    if (out.width <= 0 || out.height <= 0 || file.u32(image + 16) != 0)
        throw std::runtime_error("the icon's image is empty or compressed");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        throw std::runtime_error("an icon of " + std::to_string(bits) + " bits a pixel");

    std::vector<std::uint32_t> palette;
    std::size_t at = image + 40;
    if (bits <= 8) {
        const std::uint32_t used = file.u32(image + 32);
        const std::uint32_t entries = used ? used : 1u << bits;
        for (std::uint32_t i = 0; i < entries; ++i, at += 4)
            palette.push_back(argb(255, file.u8(at + 2), file.u8(at + 1), file.u8(at)));
    }
    const std::size_t colours = at;
    const std::size_t mask = colours + stride(out.width, bits) * out.height;
    if (mask + stride(out.width, 1) * out.height > file.size())
        throw std::runtime_error("the icon file ends early");

    bool anyAlpha = false;
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        const std::size_t row = colours + stride(out.width, bits) * (out.height - 1 - y);
        for (int x = 0; x < out.width; ++x) {
            std::uint32_t pixel = 0;
            if (bits <= 8) {
                const std::size_t bit = static_cast<std::size_t>(x) * bits;
                const unsigned index = (file.u8(row + bit / 8) >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                if (index >= palette.size())
                    throw std::runtime_error("a pixel of the icon indexes past its palette");
                pixel = palette[index];
            } else {
                const std::size_t p = row + static_cast<std::size_t>(x) * (bits / 8);
                const unsigned alpha = bits == 32 ? file.u8(p + 3) : 255;
                anyAlpha = anyAlpha || (bits == 32 && alpha != 0);
                pixel = argb(alpha, file.u8(p + 2), file.u8(p + 1), file.u8(p));
            }
            out.pixels[static_cast<std::size_t>(y) * out.width + x] = pixel;
        }
    }
    // A 32-bit image with an alpha channel of its own carries its
    // transparency there; any other, in the mask.
    if (anyAlpha)
        return out;
    for (int y = 0; y < out.height; ++y) {
        const std::size_t row = mask + stride(out.width, 1) * (out.height - 1 - y);
        for (int x = 0; x < out.width; ++x) {
            std::uint32_t& pixel = out.pixels[static_cast<std::size_t>(y) * out.width + x];
            const bool masked = (file.u8(row + x / 8) >> (7 - x % 8)) & 1;
            pixel = masked ? 0 : pixel | 0xFF000000u;
        }
    }
    return out;
}

} // namespace bake
