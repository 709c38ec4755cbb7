/*
 * Helpers for tests that inspect the frames the model paints itself: Painted wraps a
 * core::Headless show, and the free functions read one pixel as a QColor, count pixels of a
 * colour, copy a surface into a QImage and convert a rectangle.
 */
#pragma once

#include "core/headless.h"
#include "platform/qt/surface_image.h"

#include <QColor>
#include <QImage>
#include <QRect>

// The show painted by the model alone, on virtual time.
struct Painted {
    core::Headless show;

    frmSynlig& form() { return show.show.form; }
    const ui::Surface& frame() const { return show.frame(); }
};

inline QColor at(const ui::Surface& s, int x, int y)
{
    return QColor::fromRgb(s.at(x, y));
}

// QRect's right() and bottom() are inclusive, so a 2x2 area at 0,0 checks four pixels.
inline int count(const ui::Surface& s, const QRect& area, const QColor& colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += at(s, x, y) == colour ? 1 : 0;
    return n;
}

inline QImage toImage(const ui::Surface& s)
{
    return platform::qt::imageOf(s).copy();
}

inline QRect toQRect(const ui::PixelRect& r)
{
    return {r.x0, r.y0, r.width(), r.height()};
}
