/*
 * Turns the picture into palette indices with indexColours, capped at 255 colours so one spare
 * entry can be added for fully transparent pixels. It then builds a power-of-two GIF colour map
 * and has giflib encode into an in-memory byte array through the appendBytes callback. Only after
 * that does it write the bytes to the file with QFile. Every giflib failure goes through fail(),
 * which throws. The unique_ptrs close the handle and free the colour map if an exception leaves
 * early.
 */
#include "gifwriter.h"

#include "indexed.h"

#include <QByteArray>
#include <QFile>

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace drawart {

namespace {

// Builds the message from the path and giflib's text for the error code, falling back to a generic
// text when GifErrorString gives none.
[[noreturn]] void fail(const QString& path, int error)
{
    const char* reason = GifErrorString(error);
    throw std::runtime_error("cannot write " + path.toStdString() + ": "
                             + (reason ? reason : "unknown giflib error"));
}

// Output callback for EGifOpen: UserData is the QByteArray given there, and returning the full
// length tells giflib every byte was taken.
int appendBytes(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// Closes a handle left open when an error throws mid-encoding; its error code is ignored.
struct CloseGif {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

struct FreeMap {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

} // namespace

void writeGif(const QImage& picture, const QString& path)
{
    // One entry fewer than 256 leaves room for the transparent entry.
    IndexedPicture indexed = indexColours(picture, {}, 255);
    const bool hasTransparency =
        std::find(indexed.transparent.begin(), indexed.transparent.end(), true)
        != indexed.transparent.end();
    int transparentIndex = -1;
    if (hasTransparency) {
        // The transparent entry is black, so that a reader that ignores
        // transparency shows a neutral colour.
        transparentIndex = int(indexed.palette.size());
        indexed.palette.append(0xFF000000u);
        for (size_t i = 0; i < indexed.indices.size(); ++i) {
            if (indexed.transparent[i]) {
                indexed.indices[i] = uint8_t(transparentIndex);
            }
        }
    }

    // A GIF palette holds a power of two entries, at least two.
    int entries = 2;
    // For example, 5 colours grow the count 2, 4, 8 and give 8 entries; 255 colours plus the
    // transparent one give exactly 256.
    while (entries < int(indexed.palette.size())) {
        entries *= 2;
    }
    std::unique_ptr<ColorMapObject, FreeMap> map(GifMakeMapObject(entries, nullptr));
    if (!map) {
        throw std::runtime_error("out of memory for a GIF palette");
    }
    for (int i = 0; i < entries; ++i) {
        // Entries past the real palette are padded with black.
        const QRgb colour = i < int(indexed.palette.size()) ? indexed.palette[i] : 0xFF000000u;
        map->Colors[i] = GifColorType{GifByteType(qRed(colour)), GifByteType(qGreen(colour)),
                                      GifByteType(qBlue(colour))};
    }

    // giflib writes into memory and the file is saved through Qt, so that it
    // gets the same permissions as every other file the tool writes.
    QByteArray bytes;
    int error = 0;
    std::unique_ptr<GifFileType, CloseGif> gif(EGifOpen(&bytes, appendBytes, &error));
    if (!gif) {
        fail(path, error);
    }
    // Passing true selects GIF89a, which the graphics control extension below needs.
    EGifSetGifVersion(gif.get(), hasTransparency);
    // Colour resolution 8 and background index 0, with the map as the global palette.
    if (EGifPutScreenDesc(gif.get(), indexed.width, indexed.height, 8, 0, map.get()) == GIF_ERROR) {
        fail(path, gif->Error);
    }
    if (hasTransparency) {
        // The graphics control extension only names the transparent index; it sets no delay and no
        // disposal.
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.UserInputFlag = false;
        control.DelayTime = 0;
        control.TransparentColor = transparentIndex;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_ERROR) {
            fail(path, gif->Error);
        }
    }
    // Not interlaced, and nullptr means no local map, so the global one applies.
    if (EGifPutImageDesc(gif.get(), 0, 0, indexed.width, indexed.height, false, nullptr) == GIF_ERROR) {
        fail(path, gif->Error);
    }
    for (int y = 0; y < indexed.height; ++y) {
        // Each row is width consecutive bytes in indices, top row first.
        GifPixelType* row = indexed.indices.data() + size_t(y) * size_t(indexed.width);
        if (EGifPutLine(gif.get(), row, indexed.width) == GIF_ERROR) {
            fail(path, gif->Error);
        }
    }
    // The handle is released before this explicit close so that the CloseGif deleter cannot close
    // it a second time, and the close's own error can still be reported.
    GifFileType* open = gif.release();
    if (EGifCloseFile(open, &error) == GIF_ERROR) {
        fail(path, error);
    }

    // The file is opened only after encoding succeeded, so a giflib failure leaves an existing
    // file untouched.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": "
                                 + file.errorString().toStdString());
    }
}

} // namespace drawart
