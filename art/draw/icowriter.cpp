#include "icowriter.h"

#include "indexed.h"

#include <QByteArray>
#include <QFile>

#include <stdexcept>

namespace drawart {

namespace {

constexpr int side = 32;
constexpr int paletteEntries = 256;
constexpr int headerBytes = 40;
constexpr int colourBytes = side * side;     // one byte a pixel; rows already 4-byte aligned
constexpr int maskBytes = side * (side / 8); // one bit a pixel; 4 bytes a row, aligned too

void put16(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

void put32(QByteArray& out, qint64 value)
{
    for (int shift = 0; shift < 32; shift += 8) {
        out.append(char((value >> shift) & 0xFF));
    }
}

} // namespace

void writeIco(const QImage& picture, const QString& path)
{
    if (picture.width() != side || picture.height() != side) {
        throw std::runtime_error("the window icon must be 32 x 32 pixels");
    }
    // Masked pixels must show the screen unchanged: the screen is ANDed with
    // the mask bit 1 and then XORed with the colour, so their colour has to
    // be black, and black takes entry 0 for them.
    const IndexedPicture indexed = indexColours(picture, {0xFF000000u}, paletteEntries);

    const int imageBytes = headerBytes + paletteEntries * 4 + colourBytes + maskBytes;
    const int directoryBytes = 6 + 16;

    QByteArray out;
    out.reserve(directoryBytes + imageBytes);
    // Icon directory: reserved, type 1 (icon), one image.
    put16(out, 0);
    put16(out, 1);
    put16(out, 1);
    // Its one entry: 32 x 32, colour count 0 meaning 256, reserved, one plane,
    // 8 bits a pixel, the image's size and where it starts.
    out.append(char(side));
    out.append(char(side));
    out.append(char(0));
    out.append(char(0));
    put16(out, 1);
    put16(out, 8);
    put32(out, imageBytes);
    put32(out, directoryBytes);
    // Bitmap info header. The height counts the colour bitmap and the mask
    // together, hence twice the icon's height.
    put32(out, headerBytes);
    put32(out, side);
    put32(out, side * 2);
    put16(out, 1);
    put16(out, 8);
    put32(out, 0); // uncompressed
    put32(out, colourBytes + maskBytes);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0); // 0 colours used means all 256
    put32(out, 0);
    // Palette as blue, green, red, reserved; unused entries stay black.
    for (int i = 0; i < paletteEntries; ++i) {
        const QRgb colour = i < int(indexed.palette.size()) ? indexed.palette[i] : 0xFF000000u;
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append(char(0));
    }
    // Both bitmaps run from the bottom row up.
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; ++x) {
            out.append(char(indexed.indices[size_t(y * side + x)]));
        }
    }
    for (int y = side - 1; y >= 0; --y) {
        for (int byte = 0; byte < side / 8; ++byte) {
            int bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                if (indexed.transparent[size_t(y * side + byte * 8 + bit)]) {
                    bits |= 0x80 >> bit;
                }
            }
            out.append(char(bits));
        }
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size()) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": "
                                 + file.errorString().toStdString());
    }
}

} // namespace drawart
