/*
 * Works out and paints the pixels of the windowless controls. paintedRect gives each control's
 * painted extent, and PaintKit::rectOf caches it by the control's address so that repaints can
 * test damage without measuring again. paintControl dispatches by kind. Shape borders and
 * axis-aligned lines are filled as rectangles whose bands straddle the model edge by bandStart,
 * while slanting lines use a QPen. paintSunkenEdge draws the two-ring bevel around a panel.
 */
#include "ui/qt/paint.h"

#include "ui/qt/classic_look.h"
#include "ui/qt/pictures.h"

#include <QPainter>

namespace ui::qt {

namespace {

QRect toQRect(const PixelRect& r)
{
    return {r.x0, r.y0, r.width(), r.height()};
}

// A pen `width` pixels wide centred on pixel `centre`, the extra pixel of an
// even width falling before it: columns [centre - width / 2, ... + width).
int bandStart(int centre, int width)
{
    // Width 3 at pixel 10 covers 9 to 11; width 2 at 10 covers 9 and 10.
    return centre - width / 2;
}

QRect labelRect(const Label& label, Typeface& typeface)
{
    const QRect box = toQRect(toPixels(label.bounds()));
    // A fixed-size label paints exactly its bounds.
    if (!label.design().autoSize)
        return box;
    // An auto-size label keeps its left and top and takes its caption's size.
    return {box.topLeft(), typeface.measure(QString::fromStdString(label.caption()), label.design().font)};
}

QRect shapeRect(const Shape& shape)
{
    const QRect box = toQRect(toPixels(shape.bounds()));
    const int w = shape.design().borderWidth;
    // The box grows by what paintShape's bands spill past it: w / 2 before and (w - 1) / 2 after,
    // so w = 4 adds 2 on the top and left and 1 on the bottom and right.
    const int before = w / 2;
    const int after = (w - 1) / 2;
    return box.adjusted(-before, -before, after, after);
}

QRect lineRect(const Line& line)
{
    const LineDesign& d = line.design();
    const int w = d.width;
    // A vertical line is a band w wide, running from the smaller edge to the larger one, with the
    // end edge excluded.
    if (d.x1 == d.x2) {
        const int top = pixelEdge(std::min(d.y1, d.y2));
        const int bottom = pixelEdge(std::max(d.y1, d.y2));
        return {bandStart(pixelEdge(d.x1), w), top, w, bottom - top};
    }
    if (d.y1 == d.y2) {
        const int left = pixelEdge(std::min(d.x1, d.x2));
        const int right = pixelEdge(std::max(d.x1, d.x2));
        return {left, bandStart(pixelEdge(d.y1), w), right - left, w};
    }
    // A slanting line is bounded by its normalized span grown by the full width on each side,
    // enough to hold the pen's ends.
    const QRect span = QRect(QPoint(pixelEdge(d.x1), pixelEdge(d.y1)), QPoint(pixelEdge(d.x2), pixelEdge(d.y2))).normalized();
    return span.adjusted(-w, -w, w, w);
}

void paintLabel(QPainter& p, const Label& label, PaintKit& kit)
{
    const LabelDesign& d = label.design();
    const QRect rect = kit.rectOf(label);
    // A transparent label skips the fill, so the controls painted before it show through.
    if (!d.transparent)
        p.fillRect(rect, toQColor(d.background));
    // A fixed-size label would wrap a caption too long for it; none of the
    // show's captions is.
    kit.typeface.draw(p, rect, d.align, QString::fromStdString(label.caption()), d.font, toQColor(d.foreground));
}

void paintImage(QPainter& p, const Image& image, Pictures& pictures)
{
    const QPixmap& pixmap = pictures.get(image.design().picture);
    // Picture::None and pictures that failed to load give a null pixmap and draw nothing.
    if (pixmap.isNull())
        return;
    const QRect rect = toQRect(toPixels(image.bounds()));
    if (image.design().stretch) {
        p.drawPixmap(rect, pixmap);
        return;
    }
    // Unstretched pictures keep their natural size, cut to the bounds; save and restore keep that
    // clip from reaching later controls.
    p.save();
    p.setClipRect(rect, Qt::IntersectClip);
    p.drawPixmap(rect.topLeft(), pixmap);
    p.restore();
}

void paintShape(QPainter& p, const Shape& shape)
{
    const ShapeDesign& d = shape.design();
    const QRect box = toQRect(toPixels(shape.bounds()));
    if (d.fill)
        p.fillRect(box, toQColor(*d.fill));
    const int w = d.borderWidth;
    // The fill is still painted when there is no border.
    if (w <= 0 || box.isEmpty())
        return;
    const QColor colour = toQColor(d.borderColour);
    // Each side's band is centred on the box's edge pixel: left 10, right 50 and w 2 give bands
    // from 9 and from 49, and an outer width of 49 + 2 - 9 = 42.
    const int left = bandStart(box.left(), w);
    const int right = bandStart(box.right(), w);
    const int top = bandStart(box.top(), w);
    const int bottom = bandStart(box.bottom(), w);
    const int outerWidth = right + w - left;
    const int outerHeight = bottom + w - top;
    // The four bands overlap at the corners in the same colour.
    p.fillRect(left, top, outerWidth, w, colour);
    p.fillRect(left, bottom, outerWidth, w, colour);
    p.fillRect(left, top, w, outerHeight, colour);
    p.fillRect(right, top, w, outerHeight, colour);
}

void paintLine(QPainter& p, const Line& line)
{
    const LineDesign& d = line.design();
    const QColor colour = toQColor(d.colour);
    // Axis-aligned lines fill exactly lineRect, so what they paint matches the cached extent.
    if (d.x1 == d.x2 || d.y1 == d.y2) {
        p.fillRect(lineRect(line), colour);
        return;
    }
    p.setPen(QPen(colour, d.width));
    p.drawLine(pixelEdge(d.x1), pixelEdge(d.y1), pixelEdge(d.x2), pixelEdge(d.y2));
}

} // namespace

QRect paintedRect(const Control& control, Typeface& typeface)
{
    switch (control.kind()) {
    case Kind::Label: return labelRect(static_cast<const Label&>(control), typeface);
    case Kind::Shape: return shapeRect(static_cast<const Shape&>(control));
    case Kind::Line: return lineRect(static_cast<const Line&>(control));
    // Other kinds report their bounds as they stand.
    default: return toQRect(toPixels(control.bounds()));
    }
}

void paintControl(QPainter& painter, const Control& control, PaintKit& kit)
{
    switch (control.kind()) {
    case Kind::Label: paintLabel(painter, static_cast<const Label&>(control), kit); break;
    case Kind::Image: paintImage(painter, static_cast<const Image&>(control), kit.pictures); break;
    case Kind::Shape: paintShape(painter, static_cast<const Shape&>(control)); break;
    case Kind::Line: paintLine(painter, static_cast<const Line&>(control)); break;
    default: break;
    }
}

QRect PaintKit::rectOf(const Control& control)
{
    // The first call measures and stores; later calls return the stored rectangle even if the
    // control has since changed, until its entry is replaced.
    auto it = painted.find(&control);
    if (it == painted.end())
        it = painted.insert(&control, paintedRect(control, typeface));
    return *it;
}

void paintSunkenEdge(QPainter& p, const QRect& r)
{
    // Pens here are one pixel wide. The shadow's top and left lines stop a pixel short, so the
    // highlight owns the bottom-left and top-right corners.
    const auto line = [&](int x1, int y1, int x2, int y2, Colour c) {
        p.setPen(toQColor(c));
        p.drawLine(x1, y1, x2, y2);
    };
    // Outer ring: shadow above and left, highlight below and right.
    line(r.left(), r.top(), r.right() - 1, r.top(), colours::buttonShadow);
    line(r.left(), r.top(), r.left(), r.bottom() - 1, colours::buttonShadow);
    line(r.left(), r.bottom(), r.right(), r.bottom(), colours::buttonHighlight);
    line(r.right(), r.top(), r.right(), r.bottom(), colours::buttonHighlight);
    // Inner ring: dark shadow above and left, light below and right.
    line(r.left() + 1, r.top() + 1, r.right() - 2, r.top() + 1, colours::darkShadow);
    line(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 2, colours::darkShadow);
    line(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1, colours::light);
    line(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1, colours::light);
}

} // namespace ui::qt
