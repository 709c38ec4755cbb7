#include "ui/frame.h"

#include "ui/colour.h"
#include "ui/draw.h"
#include "ui/text.h"

namespace ui {

namespace {

// The close control, a small button at the right end of the title bar,
// two pixels in from its end and its top.
constexpr int closeWidth = 16;
constexpr int closeHeight = 14;
constexpr int closeMargin = 2;

// The cross on the close control: eight pixels wide and seven high, each
// stroke two pixels wide, as the classic desktop's glyph font draws it.
void cross(Surface& s, int left, int top, const PixelRect& clip)
{
    const Pixel ink = toPixel(colours::buttonText);
    for (int row = 0; row < 7; ++row) {
        const int offset = row <= 3 ? row : 6 - row;
        s.fill(intersected({left + offset, top + row, left + offset + 2, top + row + 1}, clip), ink);
        s.fill(intersected({left + 6 - offset, top + row, left + 8 - offset, top + row + 1}, clip), ink);
    }
}

} // namespace

Frame::Frame(std::string caption, int clientWidth, int clientHeight)
    : caption_(std::move(caption)), width_(clientWidth + 2 * edge), height_(clientHeight + 2 * edge + titleHeight + 1),
      client_{edge, edge + titleHeight + 1, edge + clientWidth, edge + titleHeight + 1 + clientHeight}
{
}

PixelRect Frame::titleBar() const
{
    return {edge, edge, width_ - edge, edge + titleHeight};
}

PixelRect Frame::closeControl() const
{
    const PixelRect bar = titleBar();
    return {bar.x1 - closeMargin - closeWidth, bar.y0 + closeMargin, bar.x1 - closeMargin,
            bar.y0 + closeMargin + closeHeight};
}

Frame::Part Frame::partAt(int x, int y) const
{
    if (contains(client_, x, y))
        return Part::Client;
    if (contains(closeControl(), x, y))
        return Part::CloseControl;
    if (contains(titleBar(), x, y))
        return Part::TitleBar;
    return Part::Edge;
}

void Frame::paint(Surface& s, const PixelRect& area, bool active, bool closePushed) const
{
    const PixelRect clip = intersected(area, s.rect());
    if (isEmpty(clip))
        return;
    // The face between the edge, the title bar and the client area; the
    // client area itself is the show's.
    const Pixel face = toPixel(colours::buttonFace);
    const PixelRect inside = draw::inset(rect(), 2);
    s.fill(intersected({inside.x0, inside.y0, inside.x1, client_.y0}, clip), face);
    s.fill(intersected({inside.x0, client_.y0, client_.x0, inside.y1}, clip), face);
    s.fill(intersected({client_.x1, client_.y0, inside.x1, inside.y1}, clip), face);
    s.fill(intersected({client_.x0, client_.y1, client_.x1, inside.y1}, clip), face);
    draw::raisedEdge(s, rect(), clip);

    const PixelRect bar = titleBar();
    s.fill(intersected(bar, clip), toPixel(active ? colours::activeTitle : colours::inactiveTitle));
    draw::picture(s, pictures::of(Picture::SmallIcon), bar.x0 + 1, bar.y0 + 1, intersected(bar, clip));
    // The caption starts two pixels after the icon, its line in the
    // middle of the bar, and stops short of the close control.
    const Font font = fonts::bold;
    const PixelRect close = closeControl();
    const int top = bar.y0 + (titleHeight - text::cellHeight(font)) / 2;
    const PixelRect captionArea{bar.x0, bar.y0, close.x0 - closeMargin, bar.y1};
    text::draw(s, bar.x0 + 1 + iconSize + 2, top, caption_, font, toPixel(active ? colours::activeTitleText : colours::inactiveTitleText),
               intersected(captionArea, clip));

    const PixelRect closeClip = intersected(close, clip);
    s.fill(closeClip, face);
    draw::bevel(s, close, closeClip, closePushed);
    const int shift = closePushed ? 1 : 0;
    cross(s, close.x0 + (closeWidth - 8) / 2 + shift, close.y0 + (closeHeight - 7) / 2 + shift, closeClip);
}

} // namespace ui
