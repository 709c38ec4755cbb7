#include "jpegwriter.h"

#include <QImageWriter>

#include <stdexcept>

namespace drawart {

void writeJpeg(const QImage& picture, const QString& path, int quality, Scan scan)
{
    // The file's resolution field comes from the image; fixing it at 96 dots
    // an inch keeps the bytes the same whatever screen the tool runs on.
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);

    QImageWriter writer(path, "jpeg");
    writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    writer.setProgressiveScanWrite(scan == Scan::Progressive);
    if (!writer.write(image)) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": "
                                 + writer.errorString().toStdString());
    }
}

} // namespace drawart
