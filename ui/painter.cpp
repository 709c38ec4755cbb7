/*
 * Paints the window's panel tree onto a surface and works out where each control lies on the
 * window. paint starts at the top panel. paintPanel fills a panel's background and sunken edge,
 * then hands each visible child to paintChild, which places it relative to the panel's client area
 * and dispatches on its kind, nested panels recursing. Each child is clipped to its panel's client
 * area, already clipped by every ancestor. extent, clientOnWindow and onWindow use the same box
 * and edge rules as painting.
 */
#include "ui/painter.h"

#include "ui/draw.h"
#include "ui/picture_tables.h"
#include "ui/text.h"


namespace ui {

namespace {

constexpr int sunkenEdge = 2;
// The dotted focus rectangle lies this far inside a button's edge.
constexpr int focusInset = 3;

PixelRect box(const Control& control)
{
    return toPixels(control.bounds());
}

int edgeOf(const Panel& panel)
{
    // Only sunken panels have an edge, and both paintPanel and clientOnWindow inset by this, so
    // they agree on where children go.
    return panel.design().border == Border::Sunken ? sunkenEdge : 0;
}

// A pen `width` pixels wide on pixel `centre`, the extra pixel of an even
// width falling before it.
int bandStart(int centre, int width)
{
    // For centre 10, width 3 gives 9 (pixels 9 to 11) and width 4 gives 8 (pixels 8 to 11).
    return centre - width / 2;
}

// What every control's painting needs beyond its own place: the buttons'
// look, and where the window's client area lies on the surface, which the
// focus rectangle's checkerboard is aligned to.
struct Context {
    const ButtonLook& look;
    Position origin;
};

bool paintsOnPanel(Kind kind)
{
    // True for the lower layer: labels, images, shapes and lines; timers fall in the upper layer
    // but paint nothing.
    return kind != Kind::Panel && kind != Kind::Button && kind != Kind::Timer;
}

void paintLabel(Surface& s, const Label& label, const PixelRect& at, const PixelRect& clip)
{
    const LabelDesign& d = label.design();
    const PixelRect area = intersected(at, clip);
    if (isEmpty(area))
        return;
    if (!d.transparent)
        s.fill(area, toPixel(d.background));
    // A fixed-size label would wrap a caption too long for it; none of the
    // show's captions is, so every caption is one line from the top.
    int x = at.x0;
    if (d.align == Align::Centre)
        x += (at.width() - text::measure(label.caption(), d.font).width) / 2;
    text::draw(s, x, at.y0, label.caption(), d.font, toPixel(d.foreground), area);
}

// Nearest neighbour, each target pixel taking the source pixel under its
// centre, reckoned in 16.16 fixed point.
void stretch(Surface& s, const pictures::Baked& picture, const PixelRect& at, const PixelRect& clip)
{
    const PixelRect area = intersected(at, clip);
    if (isEmpty(area) || picture.empty())
        return;
    // Source pixels per target pixel in 16.16: a 32-pixel picture in 64 gives 32768, so target
    // columns 0 and 1 read source 0 and column 2 reads source 1.
    const auto step = [](int from, int to) { return static_cast<int>(65536.0 * from / to); };
    const int dx = step(picture.width, at.width());
    const int dy = step(picture.height, at.height());
    for (int y = area.y0; y < area.y1; ++y) {
        // Reckoned from at.y0, not area.y0, so a partial repaint maps each row as a full one does;
        // the min keeps rounding off the last source row.
        const int sy = std::min(((y - at.y0) * dy + dy / 2) >> 16, picture.height - 1);
        Pixel* out = s.row(y);
        for (int x = area.x0; x < area.x1; ++x)
            draw::over(out[x], picture.at(std::min(((x - at.x0) * dx + dx / 2) >> 16, picture.width - 1), sy));
    }
}

void paintImage(Surface& s, const Image& image, const PixelRect& at, const PixelRect& clip)
{
    const pictures::Baked& picture = pictures::of(image.design().picture);
    if (image.design().stretch) {
        stretch(s, picture, at, clip);
        return;
    }
    // Unstretched, the picture keeps its size at the box's top-left and is cut off at the box's
    // edges.
    draw::picture(s, picture, at.x0, at.y0, intersected(at, clip));
}

void paintShape(Surface& s, const Shape& shape, const PixelRect& b, const PixelRect& clip)
{
    const ShapeDesign& d = shape.design();
    if (d.fill)
        s.fill(intersected(b, clip), toPixel(*d.fill));
    const int w = d.borderWidth;
    if (w <= 0 || isEmpty(b))
        return;
    const Pixel border = toPixel(d.borderColour);
    // Each border band is a w-wide pen centred on the box's outermost pixels: box {10,10,20,20}
    // with w 3 gives left and top 9, right and bottom 18, bands reaching 21, the same rectangle
    // extent reports.
    const int left = bandStart(b.x0, w);
    const int right = bandStart(b.x1 - 1, w);
    const int top = bandStart(b.y0, w);
    const int bottom = bandStart(b.y1 - 1, w);
    s.fill(intersected({left, top, right + w, top + w}, clip), border);
    s.fill(intersected({left, bottom, right + w, bottom + w}, clip), border);
    s.fill(intersected({left, top, left + w, bottom + w}, clip), border);
    s.fill(intersected({right, top, right + w, bottom + w}, clip), border);
}

void paintLine(Surface& s, const Line& line, const PixelRect& at, int originX, int originY, const PixelRect& clip)
{
    const LineDesign& d = line.design();
    const Pixel colour = toPixel(d.colour);
    // Upright and level lines fill the band extent computed, already placed in at.
    if (d.x1 == d.x2 || d.y1 == d.y2) {
        s.fill(intersected(at, clip), colour);
        return;
    }
    // A slanting line: a square pen stepped along it.
    int x = pixelEdge(d.x1), y = pixelEdge(d.y1);
    const int x2 = pixelEdge(d.x2), y2 = pixelEdge(d.y2);
    const int dx = std::abs(x2 - x), dy = -std::abs(y2 - y);
    const int sx = x < x2 ? 1 : -1, sy = y < y2 ? 1 : -1;
    // Bresenham's stepping with dy negative: from (0,0) to (3,1) it stamps (0,0), (1,0), (2,1),
    // (3,1), both ends included.
    for (int err = dx + dy;;) {
        // Endpoints are in the panel's client pixels; the origin places each width-square on the
        // surface.
        const int px = originX + bandStart(x, d.width), py = originY + bandStart(y, d.width);
        s.fill(intersected({px, py, px + d.width, py + d.width}, clip), colour);
        if (x == x2 && y == y2)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// The dotted focus rectangle: every other pixel inverted, on the window's
// checkerboard, as the classic desktop XORs it.
void focusRectangle(Surface& s, const PixelRect& f, const PixelRect& clip, Position origin)
{
    const auto dot = [&](int x, int y) {
        // Parity is taken from the client area's origin, so the dots fall alike wherever a frame
        // puts the window; XOR with 0x00FFFFFF inverts the colour and keeps alpha. Pixels outside
        // the clip are not being repainted, so they are left alone.
        if (((x - origin.x + y - origin.y) & 1) == 0 && contains(clip, x, y))
            s.set(x, y, s.at(x, y) ^ 0x00FFFFFFu);
    };
    for (int x = f.x0; x < f.x1; ++x) {
        dot(x, f.y0);
        // A one-row rectangle would invert its only row twice and so undo it.
        if (f.y1 - 1 > f.y0)
            dot(x, f.y1 - 1);
    }
    for (int y = f.y0 + 1; y < f.y1 - 1; ++y) {
        dot(f.x0, y);
        if (f.x1 - 1 > f.x0)
            dot(f.x1 - 1, y);
    }
}

void paintButton(Surface& s, const Button& button, const PixelRect& r, const PixelRect& clip, const Context& context)
{
    const ButtonLook& look = context.look;
    const PixelRect area = intersected(r, clip);
    if (isEmpty(area))
        return;
    const Pixel highlight = toPixel(colours::buttonHighlight);
    const Pixel shadow = toPixel(colours::buttonShadow);
    const bool pressed = look.pressed == &button;
    const bool isDefault = look.focused == &button;
    s.fill(area, toPixel(colours::buttonFace));
    // The default button's black frame takes the outermost ring, and its
    // bevel moves in by one.
    const PixelRect bevel = isDefault ? draw::inset(r, 1) : r;
    if (isDefault)
        draw::ring(s, r, area, toPixel(colours::darkShadow), toPixel(colours::darkShadow));
    if (pressed && isDefault) {
        // Pushed, the default button goes flat: one ring of shadow.
        draw::ring(s, bevel, area, shadow, shadow);
    } else {
        draw::bevel(s, bevel, area, pressed);
    }

    const Font& font = button.design().font;
    const text::Size size = text::measure(button.caption(), font);
    const int shift = pressed ? 1 : 0;
    // Centred on the whole button, not the bevel: width 75 and caption 30 give x0 + 22; pressed,
    // the text moves a pixel right and down.
    const int x = r.x0 + r.width() / 2 - size.width / 2 + shift;
    const int y = r.y0 + (r.height() - size.height) / 2 + shift;
    const PixelRect inside = intersected(draw::inset(bevel, sunkenEdge), area);
    if (button.enabled()) {
        text::draw(s, x, y, button.caption(), font, toPixel(colours::buttonText), inside);
    } else {
        // Greyed as the classic desktop greys it: embossed, a highlight a
        // pixel down and right with the shadow colour over it.
        text::draw(s, x + 1, y + 1, button.caption(), font, highlight, inside);
        // Drawn second so the shadow lies over the highlight, leaving it only at the lower right.
        text::draw(s, x, y, button.caption(), font, shadow, inside);
    }

    // Last, because it inverts the pixels already painted beneath it.
    if (look.focused == &button && look.active)
        focusRectangle(s, draw::inset(bevel, focusInset), area, context.origin);
}

void paintPanel(Surface& s, const Panel& panel, const PixelRect& at, const PixelRect& clip, const Context& context);

void paintChild(Surface& s, const Control& child, int originX, int originY, const PixelRect& clip,
                const Context& context)
{
    // Children are placed by extent relative to their panel's client area, so an auto-size label,
    // widened shape or line gets its full pixels.
    const PixelRect at = translated(extent(child), originX, originY);
    switch (child.kind()) {
    case Kind::Panel: paintPanel(s, static_cast<const Panel&>(child), at, clip, context); break;
    case Kind::Button: paintButton(s, static_cast<const Button&>(child), at, clip, context); break;
    case Kind::Label: paintLabel(s, static_cast<const Label&>(child), at, clip); break;
    case Kind::Image: paintImage(s, static_cast<const Image&>(child), at, clip); break;
    // A shape takes its plain box, as paintShape centres the border on its edges itself.
    case Kind::Shape: paintShape(s, static_cast<const Shape&>(child), translated(box(child), originX, originY), clip); break;
    case Kind::Line: paintLine(s, static_cast<const Line&>(child), at, originX, originY, clip); break;
    case Kind::Timer: break;
    }
}

void paintPanel(Surface& s, const Panel& panel, const PixelRect& at, const PixelRect& clip, const Context& context)
{
    const PixelRect visible = intersected(at, clip);
    if (isEmpty(visible))
        return;
    // Children are positioned in the panel's client area inside its edge and clipped to it,
    // narrowed in turn by every ancestor through clip.
    const PixelRect client = draw::inset(at, edgeOf(panel));
    const PixelRect inner = intersected(client, visible);
    s.fill(inner, toPixel(panel.design().background));
    if (edgeOf(panel) > 0) {
        // Sunken: shadow and highlight outside, dark shadow and light inside.
        draw::ring(s, at, visible, toPixel(colours::buttonShadow), toPixel(colours::buttonHighlight));
        draw::ring(s, draw::inset(at, 1), visible, toPixel(colours::darkShadow), toPixel(colours::light));
    }
    if (isEmpty(inner))
        return;
    const auto& children = panel.children();
    // Lower layer first, so panels and buttons lie over labels, images, shapes and lines.
    for (const bool upperLayer : {false, true}) {
        // Bottom first: the table lists the topmost first.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if ((*child)->visible() && paintsOnPanel((*child)->kind()) != upperLayer)
                paintChild(s, **child, client.x0, client.y0, inner, context);
        }
    }
}

} // namespace

PixelRect extent(const Control& control)
{
    const PixelRect b = box(control);
    switch (control.kind()) {
    case Kind::Label: {
        const auto& label = static_cast<const Label&>(control);
        if (!label.design().autoSize)
            return b;
        // An auto-size label keeps its left and top and takes its caption's cell.
        const text::Size size = text::measure(label.caption(), label.design().font);
        return {b.x0, b.y0, b.x0 + size.width, b.y0 + size.height};
    }
    case Kind::Shape: {
        const int w = static_cast<const Shape&>(control).design().borderWidth;
        if (w <= 0)
            return b;
        // Widened as paintShape's bandStart widens it: w 3 adds 1 each side, w 4 adds 2 before and
        // 1 after.
        return {b.x0 - w / 2, b.y0 - w / 2, b.x1 + (w - 1) / 2, b.y1 + (w - 1) / 2};
    }
    case Kind::Line: {
        const LineDesign& d = static_cast<const Line&>(control).design();
        const int w = d.width;
        if (d.x1 == d.x2) {
            const int top = pixelEdge(std::min(d.y1, d.y2));
            const int bottom = pixelEdge(std::max(d.y1, d.y2));
            const int left = bandStart(pixelEdge(d.x1), w);
            return {left, top, left + w, bottom};
        }
        if (d.y1 == d.y2) {
            const int left = pixelEdge(std::min(d.x1, d.x2));
            const int right = pixelEdge(std::max(d.x1, d.x2));
            const int top = bandStart(pixelEdge(d.y1), w);
            return {left, top, right, top + w};
        }
        // A slanting line: the box of both endpoints, each grown by the pen square stamped there.
        const int x0 = std::min(pixelEdge(d.x1), pixelEdge(d.x2)), x1 = std::max(pixelEdge(d.x1), pixelEdge(d.x2));
        const int y0 = std::min(pixelEdge(d.y1), pixelEdge(d.y2)), y1 = std::max(pixelEdge(d.y1), pixelEdge(d.y2));
        return {bandStart(x0, w), bandStart(y0, w), bandStart(x1, w) + w, bandStart(y1, w) + w};
    }
    default: return b;
    }
}

PixelRect clientOnWindow(const Panel& panel)
{
    // Each container's client origin on the window is added, then this panel's own edge is taken
    // off: a sunken panel at {10,20,110,80} in a container whose client area starts at (0,0) gives
    // {12,22,108,78}.
    PixelRect r = box(panel);
    if (const Panel* container = panel.container()) {
        const PixelRect outer = clientOnWindow(*container);
        r = translated(r, outer.x0, outer.y0);
    }
    return draw::inset(r, edgeOf(panel));
}

PixelRect onWindow(const Control& control)
{
    const Panel* container = control.container();
    if (!container)
        return box(control);
    const PixelRect client = clientOnWindow(*container);
    return translated(extent(control), client.x0, client.y0);
}

PixelRect visibleArea(const Control& control)
{
    // A rectangle wide enough to stand for no limit, so a control in no panel is not narrowed.
    PixelRect area{-(1 << 20), -(1 << 20), 1 << 20, 1 << 20};
    for (const Panel* p = control.container(); p; p = p->container())
        area = intersected(area, clientOnWindow(*p));
    return area;
}

void paint(Surface& surface, const Panel& window, const PixelRect& area, const ButtonLook& look, Position origin)
{
    paintPanel(surface, window, translated(box(window), origin.x, origin.y), intersected(area, surface.rect()),
               {look, origin});
}

} // namespace ui
