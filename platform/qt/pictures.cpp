/*
 * Decodes the show's pictures from the program's embedded resources under :/art/ into surfaces,
 * once each, the first time each is asked for, and keeps each in its own slot afterwards.
 */
#include "platform/qt/pictures.h"

#include "art/pictures.h"

#include <QImage>
#include <QImageReader>

#include <cstring>

namespace platform::qt {

using namespace ui;

QString resourcePath(const char* file)
{
    return QStringLiteral(":/art/") + QString::fromLatin1(file);
}

Surface decode(const QString& path)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // Whatever format the file holds, the rows are copied as 32-bit ARGB, one image row to one
    // surface row.
    image = image.convertToFormat(QImage::Format_ARGB32);
    Surface surface(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(surface.row(y), image.constScanLine(y), static_cast<std::size_t>(image.width()) * sizeof(Pixel));
    return surface;
}

const Surface& Pictures::picture(Picture which)
{
    std::optional<Surface>& slot = decoded_[static_cast<std::size_t>(which)];
    if (!slot) {
        const char* file = art::fileOf(which);
        // A picture with no file, or one that fails to decode, is kept as an empty surface, so it
        // is never tried again.
        slot.emplace(file ? decode(resourcePath(file)) : Surface{});
    }
    return *slot;
}

} // namespace platform::qt
