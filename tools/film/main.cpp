// Renders the whole show, on virtual time and without a display, into one
// animated PNG at real speed: render_film OUTPUT.png

#include "tools/film/apng.h"
#include "tools/film/film.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: render_film OUTPUT.png\n", stderr);
        return 2;
    }
    try {
        const film::Film film = film::record();
        film::writeApng(film, argv[1]);
        int duration = 0;
        for (const film::Frame& frame : film.frames)
            duration += frame.durationMs;
        std::printf("%s: %zu frames, %.1f s, %.0f KiB\n", argv[1], film.frames.size(), duration / 1000.0,
                    static_cast<double>(std::filesystem::file_size(argv[1])) / 1024.0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "render_film: %s\n", error.what());
        return 1;
    }
    return 0;
}
