// Writes a picture as a JPEG file through Qt's own JPEG plugin, the same one
// the program reads it back with.
#pragma once

#include <QImage>
#include <QString>

namespace drawart {

enum class Scan { Baseline, Progressive };

// Writes the picture at the given quality (0 to 100). Throws
// std::runtime_error on failure.
void writeJpeg(const QImage& picture, const QString& path, int quality, Scan scan);

} // namespace drawart
