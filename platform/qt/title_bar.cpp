#include "platform/qt/title_bar.h"

#include "ui/painter.h"
#include "platform/qt/surface_image.h"
#include "ui/scale.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace platform::qt {

using namespace ui;

namespace {

constexpr Bounds inPixels(int x, int y, int width, int height)
{
    return {x * twipsPerPixel, y * twipsPerPixel, width * twipsPerPixel, height * twipsPerPixel};
}

} // namespace

TitleBar::TitleBar(QWidget& window, const char* title) : QWidget(&window)
{
    const int width = window.width();
    setGeometry(0, 0, width, height);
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

void TitleBar::paintEvent(QPaintEvent*)
{
    Surface bar(width(), height);
    paint(bar, bar_, bar.rect(), {nullptr, pressedLook_ ? &close_ : nullptr});
    QPainter painter(this);
    const qreal dpr = devicePixelRatioF();
    scale::Screen screen;
    screen.show(bar, scale::fromFactor(dpr));
    if (screen.ratio() != scale::Ratio{})
        painter.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    painter.drawImage(QPoint(0, 0), imageOf(screen.pixels(bar)));
}

bool TitleBar::overClose(const QMouseEvent& event) const
{
    return contains(closeControl(), int(event.position().x()), int(event.position().y()));
}

// The close control clicks when let go over it, as a button does; a press
// anywhere else on the bar moves the window.
void TitleBar::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    if (overClose(*event)) {
        held_ = pressedLook_ = true;
        update();
    } else if (QWindow* w = window()->windowHandle()) {
        w->startSystemMove();
    }
}

void TitleBar::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (held_ && overClose(*event) != pressedLook_) {
        pressedLook_ = !pressedLook_;
        update();
    }
}

void TitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!held_ || event->button() != Qt::LeftButton)
        return;
    held_ = pressedLook_ = false;
    update();
    if (overClose(*event))
        window()->close();
}

} // namespace platform::qt
