// Writes a picture as a GIF file through giflib, the library Debian ships for
// that format (Qt can read GIF but not write it).
#pragma once

#include <QImage>
#include <QString>

namespace drawart {

// Writes one frame with an exact palette of the picture's colours. If the
// picture has fully transparent pixels they share one extra palette entry
// that is marked transparent, which makes the file GIF89a; otherwise the file
// is plain GIF87a. Throws std::runtime_error on failure.
void writeGif(const QImage& picture, const QString& path);

} // namespace drawart
