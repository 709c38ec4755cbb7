#include "platform/qt/title_bar.h"

#include "ui/painter.h"

namespace platform::qt {

using namespace ui;

namespace {

constexpr Bounds inPixels(int x, int y, int width, int height)
{
    return {x * twipsPerPixel, y * twipsPerPixel, width * twipsPerPixel, height * twipsPerPixel};
}

} // namespace

TitleBar::TitleBar(int width, const char* title) : width_(width)
{
    // The active title bar of the classic scheme: white bold title on the
    // caption colour, and a close control the size of the classic one.
    bar_.design({.background = Colour(0x80000002), .border = Border::None});
    bar_.place(nullptr, inPixels(0, 0, width, height));
    title_.design({.caption = title, .foreground = Colour(0x00FFFFFF), .transparent = true, .autoSize = true,
                   .font = fonts::bold});
    title_.place(&bar_, inPixels(4, 3, width - 28, 14));
    bar_.adopt(title_);
    close_.design({.caption = "X", .font = fonts::bold});
    close_.place(&bar_, inPixels(width - 18, 3, 16, 14));
    bar_.adopt(close_);
}

PixelRect TitleBar::closeControl() const
{
    return onWindow(close_);
}

Surface TitleBar::paint(PictureSource& pictures) const
{
    Surface bar(width_, height);
    ui::paint(bar, bar_, bar.rect(), pictures, {nullptr, pressedLook_ ? &close_ : nullptr});
    return bar;
}

bool TitleBar::overClose(Point at) const
{
    return contains(closeControl(), int(at.x), int(at.y));
}

// The close control clicks when let go over it, as a button does; a press
// anywhere else on the bar moves the window.
TitleBar::Action TitleBar::press(Point at)
{
    if (!overClose(at))
        return Action::Move;
    held_ = pressedLook_ = true;
    return Action::Repaint;
}

TitleBar::Action TitleBar::move(Point at)
{
    if (!held_ || overClose(at) == pressedLook_)
        return Action::None;
    pressedLook_ = !pressedLook_;
    return Action::Repaint;
}

TitleBar::Action TitleBar::release(Point at)
{
    if (!held_)
        return Action::None;
    held_ = pressedLook_ = false;
    return overClose(at) ? Action::Close : Action::Repaint;
}

} // namespace platform::qt
