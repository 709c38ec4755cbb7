// A GIF through giflib: its first and only frame, which must cover the
// whole picture, kept as its palette and an index a pixel. The palette
// entry the graphics control extension names transparent gets alpha 0.

#include "decode.h"

#include <gif_lib.h>

#include <memory>
#include <stdexcept>

namespace bake {

namespace {

struct CloseGif {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

} // namespace

Decoded decodeGif(const std::string& path)
{
    int error = 0;
    std::unique_ptr<GifFileType, CloseGif> gif(DGifOpenFileName(path.c_str(), &error));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK) {
        const char* reason = GifErrorString(gif ? gif->Error : error);
        throw std::runtime_error(std::string("cannot read the GIF: ") + (reason ? reason : "unknown error"));
    }
    if (gif->ImageCount != 1)
        throw std::runtime_error("a GIF of " + std::to_string(gif->ImageCount) + " frames; the show's are still");
    const SavedImage& frame = gif->SavedImages[0];
    const GifImageDesc& desc = frame.ImageDesc;
    if (desc.Left != 0 || desc.Top != 0 || desc.Width != gif->SWidth || desc.Height != gif->SHeight)
        throw std::runtime_error("the GIF's frame does not cover the whole picture");
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (!map)
        throw std::runtime_error("the GIF has no palette");

    Decoded out;
    out.width = desc.Width;
    out.height = desc.Height;
    for (int i = 0; i < map->ColorCount; ++i)
        out.palette.push_back(argb(255, map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue));
    GraphicsControlBlock control{};
    if (DGifSavedExtensionToGCB(gif.get(), 0, &control) == GIF_OK && control.TransparentColor >= 0 &&
        control.TransparentColor < map->ColorCount)
        out.palette[static_cast<std::size_t>(control.TransparentColor)] = 0;

    // An interlaced GIF stores every eighth row from the first, then every
    // eighth from the fifth, every fourth from the third, and every second
    // from the second.
    std::vector<int> rowOrder;
    if (desc.Interlace) {
        for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            for (int y = first; y < out.height; y += step)
                rowOrder.push_back(y);
    } else {
        for (int y = 0; y < out.height; ++y)
            rowOrder.push_back(y);
    }
    out.indices.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int stored = 0; stored < out.height; ++stored) {
        const GifByteType* in = frame.RasterBits + static_cast<std::size_t>(stored) * out.width;
        std::uint8_t* row = out.indices.data() + static_cast<std::size_t>(rowOrder[stored]) * out.width;
        for (int x = 0; x < out.width; ++x) {
            if (in[x] >= map->ColorCount)
                throw std::runtime_error("a pixel of the GIF indexes past its palette");
            row[x] = in[x];
        }
    }
    return out;
}

} // namespace bake
