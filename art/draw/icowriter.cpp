#include "icowriter.h"

#include "indexed.h"

#include <QBuffer>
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

// The icon directory: reserved, type 1 (icon), the number of images; then
// an entry for each image: its size (0 meaning 256), no colour count, one
// plane, its bits a pixel, its length and where it starts. The images follow
// in the same order.
QByteArray iconFile(const QList<QImage>& pictures, const QList<QByteArray>& images, int bitsPerPixel)
{
    QByteArray out;
    put16(out, 0);
    put16(out, 1);
    put16(out, int(images.size()));
    qint64 offset = 6 + 16 * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        out.append(char(pictures[i].width() & 0xFF));
        out.append(char(pictures[i].height() & 0xFF));
        out.append(char(0));
        out.append(char(0));
        put16(out, 1);
        put16(out, bitsPerPixel);
        put32(out, images[i].size());
        put32(out, offset);
        offset += images[i].size();
    }
    for (const QByteArray& image : images) {
        out.append(image);
    }
    return out;
}

void writeFile(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": "
                                 + file.errorString().toStdString());
    }
}

// A bitmap info header. Its height counts the colour bitmap and the mask
// together, hence twice the icon's height; no colours used means all the
// palette's.
void bitmapInfoHeader(QByteArray& out, int side, int bitsPerPixel, int bitmapBytes)
{
    put32(out, headerBytes);
    put32(out, side);
    put32(out, side * 2);
    put16(out, 1);
    put16(out, bitsPerPixel);
    put32(out, 0); // uncompressed
    put32(out, bitmapBytes);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
}

int maskRowBytes(int side)
{
    return ((side + 31) / 32) * 4;
}

// The transparency mask, one bit a pixel from the bottom row up, each row
// padded to four bytes; a set bit lets the screen show through.
template <typename Transparent>
void mask(QByteArray& out, int side, Transparent transparent)
{
    for (int y = side - 1; y >= 0; --y) {
        QByteArray row(maskRowBytes(side), char(0));
        for (int x = 0; x < side; ++x) {
            if (transparent(x, y)) {
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out.append(row);
    }
}

// One 32-bit image: the header, blue-green-red-alpha rows from the bottom
// up, then the mask.
QByteArray trueColourImage(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const int side = argb.width();
    QByteArray out;
    bitmapInfoHeader(out, side, 32, side * side * 4 + maskRowBytes(side) * side);
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; ++x) {
            const QRgb pixel = argb.pixel(x, y);
            out.append(char(qBlue(pixel)));
            out.append(char(qGreen(pixel)));
            out.append(char(qRed(pixel)));
            out.append(char(qAlpha(pixel)));
        }
    }
    mask(out, side, [&](int x, int y) { return qAlpha(argb.pixel(x, y)) == 0; });
    return out;
}

QByteArray pngImage(const QImage& picture)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG")) {
        throw std::runtime_error("cannot compress an icon image as PNG");
    }
    return out;
}

} // namespace

void writeIcoSizes(const QList<QImage>& pictures, const QString& path)
{
    QList<QByteArray> images;
    for (const QImage& picture : pictures) {
        if (picture.width() != picture.height() || picture.width() > 256) {
            throw std::runtime_error("icon images must be square and at most 256 pixels");
        }
        images.append(picture.width() == 256 ? pngImage(picture) : trueColourImage(picture));
    }
    writeFile(iconFile(pictures, images, 32), path);
}

void writeIco(const QImage& picture, const QString& path)
{
    if (picture.width() != side || picture.height() != side) {
        throw std::runtime_error("the window icon must be 32 x 32 pixels");
    }
    // Masked pixels must show the screen unchanged: the screen is ANDed with
    // the mask bit 1 and then XORed with the colour, so their colour has to
    // be black, and black takes entry 0 for them.
    const IndexedPicture indexed = indexColours(picture, {0xFF000000u}, paletteEntries);

    QByteArray out;
    bitmapInfoHeader(out, side, 8, colourBytes + maskBytes);
    // Palette as blue, green, red, reserved; unused entries stay black.
    for (int i = 0; i < paletteEntries; ++i) {
        const QRgb colour = i < int(indexed.palette.size()) ? indexed.palette[i] : 0xFF000000u;
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append(char(0));
    }
    // The colour bitmap runs from the bottom row up, as the mask does.
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; ++x) {
            out.append(char(indexed.indices[size_t(y * side + x)]));
        }
    }
    mask(out, side, [&](int x, int y) { return bool(indexed.transparent[size_t(y * side + x)]); });

    writeFile(iconFile({picture}, {out}, 8), path);
}

} // namespace drawart
