/*
 * Builds a whole animated PNG in memory, then writes it to disk in one step. The file holds the
 * signature, then IHDR, acTL, one fcTL per frame followed by that frame's compressed rows, and
 * finally IEND. compressedRows turns a frame's pixels into filtered RGB rows and deflates them.
 * chunk wraps each piece with its length and CRC. One counter numbers every fcTL and fdAT chunk in
 * the order they are written.
 */
#include "tools/film/apng.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace film {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Most significant byte first, as PNG stores numbers; for example, 0x00000102 becomes 00 00 01 02.
void put32(Bytes& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void put16(Bytes& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

// A chunk: its length, its type, its data and the CRC of type and data.
void chunk(Bytes& file, const char (&type)[5], const Bytes& data)
{
    put32(file, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length, so the type's offset is kept for
    // crc32 below.
    const std::size_t typeAt = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    const uLong crc = crc32(0, file.data() + typeAt, static_cast<uInt>(4 + data.size()));
    put32(file, static_cast<std::uint32_t>(crc));
}

// Picks whichever of left (a), above (b) and upper-left (c) lies nearest to a + b - c, preferring
// a, then b, on ties. For example, a=10, b=20, c=15 gives p=15, pa=5, pb=5, pc=0, so it returns c.
std::uint8_t paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    return static_cast<std::uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// The frame's rows as red-green-blue bytes, each row led by the PNG filter
// that leaves it the smallest sum of magnitudes (the usual choice, which
// lets zlib find the most repeats), then compressed.
Bytes compressedRows(const Frame& frame)
{
    const int width = frame.area.x1 - frame.area.x0;
    const int height = frame.area.y1 - frame.area.y0;
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    // The all-zero starting row makes every filter treat the bytes above the first row as zero.
    Bytes previous(stride, 0);
    Bytes current(stride);
    Bytes raw;
    raw.reserve((stride + 1) * height);
    std::array<Bytes, 5> filtered;
    for (Bytes& f : filtered)
        f.resize(stride);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red comes from bits 16 to 23, green from bits 8 to 15 and blue from the low byte;
            // the top byte is dropped.
            const ui::Pixel p = frame.pixels[static_cast<std::size_t>(y) * width + x];
            current[x * 3] = static_cast<std::uint8_t>(p >> 16);
            current[x * 3 + 1] = static_cast<std::uint8_t>(p >> 8);
            current[x * 3 + 2] = static_cast<std::uint8_t>(p);
        }
        int best = 0;
        long bestCost = -1;
        for (int type = 0; type < 5; ++type) {
            long cost = 0;
            for (std::size_t i = 0; i < stride; ++i) {
                // a and c are the same channel one pixel back, three bytes earlier, and are zero
                // for the row's first pixel.
                const int a = i >= 3 ? current[i - 3] : 0;
                const int b = previous[i];
                const int c = i >= 3 ? previous[i - 3] : 0;
                // Types 0 to 4 are none, sub, up, average (rounded down) and Paeth, in that order.
                const int predictor = type == 0 ? 0 : type == 1 ? a : type == 2 ? b : type == 3 ? (a + b) / 2 : paeth(a, b, c);
                const auto value = static_cast<std::uint8_t>(current[i] - predictor);
                filtered[type][i] = value;
                // Each byte counts as a signed distance from zero, so 250 costs 6 and 3 costs 3.
                cost += value < 128 ? value : 256 - value;
            }
            // Strict comparison keeps the lowest filter type when costs tie.
            if (bestCost < 0 || cost < bestCost) {
                bestCost = cost;
                best = type;
            }
        }
        raw.push_back(static_cast<std::uint8_t>(best));
        raw.insert(raw.end(), filtered[best].begin(), filtered[best].end());
        // After the swap, this row becomes the one above; the old buffer is overwritten on the
        // next pass.
        previous.swap(current);
    }
    // compressBound gives the worst-case size; the buffer is trimmed to the real size after
    // compressing.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(size);
    if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib could not compress a frame");
    packed.resize(size);
    return packed;
}

} // namespace

void writeApng(const Film& film, const std::string& path)
{
    if (film.frames.empty())
        throw std::runtime_error("a film needs at least one frame");
    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

    Bytes header;
    put32(header, static_cast<std::uint32_t>(film.width));
    put32(header, static_cast<std::uint32_t>(film.height));
    // Colour type 2 is RGB, matching the three bytes per pixel that compressedRows emits.
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits a channel, RGB, deflate, no interlace
    chunk(file, "IHDR", header);

    Bytes animation;
    put32(animation, static_cast<std::uint32_t>(film.frames.size()));
    put32(animation, 0); // play for ever
    chunk(file, "acTL", animation);

    // Frame controls and frame data share one sequence of numbers.
    std::uint32_t sequence = 0;
    for (std::size_t i = 0; i < film.frames.size(); ++i) {
        const Frame& frame = film.frames[i];
        Bytes control;
        // Numbers run 0 for the first fcTL, then 1 and 2 for the second frame's fcTL and fdAT, and
        // so on; IDAT takes no number.
        put32(control, sequence++);
        put32(control, static_cast<std::uint32_t>(frame.area.x1 - frame.area.x0));
        put32(control, static_cast<std::uint32_t>(frame.area.y1 - frame.area.y0));
        put32(control, static_cast<std::uint32_t>(frame.area.x0));
        put32(control, static_cast<std::uint32_t>(frame.area.y0));
        put16(control, static_cast<std::uint16_t>(frame.durationMs));
        // The delay is durationMs over 1000, which is seconds.
        put16(control, 1000);
        control.push_back(0); // dispose: leave the frame in place
        control.push_back(0); // blend: replace what lies beneath
        chunk(file, "fcTL", control);

        Bytes data = compressedRows(frame);
        // Because the fcTL comes before the IDAT, the default image is also the animation's first
        // frame.
        if (i == 0) {
            chunk(file, "IDAT", data);
        } else {
            Bytes numbered;
            put32(numbered, sequence++);
            numbered.insert(numbered.end(), data.begin(), data.end());
            chunk(file, "fdAT", numbered);
        }
    }
    chunk(file, "IEND", {});

    // Nothing is written until every frame has compressed, so a zlib failure leaves any existing
    // file untouched.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // A failure to open or to write leaves the stream failed, and the flush result reports it.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

} // namespace film
