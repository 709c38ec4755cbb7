// The picture baker's readers, one for each kind of file art/ holds. Each
// gives the picture's pixels as 0xAARRGGBB, or, for a GIF, its palette and
// one index a pixel; a transparent pixel has alpha 0. Each throws
// std::runtime_error, naming what it could not read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // rows from the top, when not paletted
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> indices; // rows from the top, when paletted
};

Decoded decodeGif(const std::string& path);
Decoded decodeJpeg(const std::string& path);
Decoded decodePng(const std::string& path);
Decoded decodeIco(const std::string& path);

constexpr std::uint32_t argb(unsigned a, unsigned r, unsigned g, unsigned b)
{
    return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}

} // namespace bake
