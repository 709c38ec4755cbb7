#pragma once

#include "ui/surface.h"

#include <QImage>

namespace platform::qt {

using namespace ui;

// A surface as a Qt image, without a copy: valid while the surface lives
// unchanged in size.
inline QImage imageOf(const Surface& s)
{
    return {reinterpret_cast<const uchar*>(s.data()), s.width(), s.height(),
            static_cast<qsizetype>(s.width() * sizeof(Pixel)), QImage::Format_RGB32};
}

} // namespace platform::qt
