// The seven screens as the Windows program paints them, into BMP files:
// render_stills OUTPUT_FOLDER. The same moments as the Linux tool's PNGs,
// so the two can be compared pixel for pixel. No window is opened.

#include "core/headless.h"
#include "tools/stills/moments.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// A 32-bit top-down BMP: the surface's own bytes after the two headers.
bool writeBmp(const ui::Surface& s, const std::string& path)
{
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = s.width();
    info.biHeight = -s.height();
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_RGB;
    const DWORD bytes = static_cast<DWORD>(s.width()) * static_cast<DWORD>(s.height()) * sizeof(ui::Pixel);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42; // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + bytes;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    const bool written = std::fwrite(&file, sizeof file, 1, out) == 1 && std::fwrite(&info, sizeof info, 1, out) == 1 &&
                         std::fwrite(s.data(), bytes, 1, out) == 1;
    return std::fclose(out) == 0 && written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: render_stills OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    CreateDirectoryA(argv[1], nullptr);
    bool ok = true;
    core::Headless show;
    stills::play(show, [&](const char* name) {
        const std::string path = std::string(argv[1]) + "/" + name + ".bmp";
        if (!writeBmp(show.frame(), path)) {
            std::fprintf(stderr, "render_stills: cannot write %s\n", path.c_str());
            ok = false;
        }
    });
    return ok ? 0 : 1;
}
