#include "platform/qt/window.h"

#include "platform/qt/accessibility.h"
#include "platform/qt/canberra_sound.h"
#include "platform/qt/surface_image.h"
#include "platform/qt/termination.h"
#include "ui/picture_tables.h"
#include "ui/placement.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <cmath>

namespace platform::qt {

using namespace ui;

namespace {

std::optional<MouseButton> toModel(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

std::int16_t toModel(Qt::KeyboardModifiers m)
{
    return static_cast<std::int16_t>((m & Qt::ShiftModifier ? modifier::shift : 0) |
                                     (m & Qt::ControlModifier ? modifier::ctrl : 0) |
                                     (m & Qt::AltModifier ? modifier::alt : 0));
}

Key toModel(const QKeyEvent& e)
{
    switch (e.key()) {
    case Qt::Key_Tab: return e.modifiers() & Qt::ShiftModifier ? Key::BackTab : Key::Tab;
    case Qt::Key_Backtab: return Key::BackTab;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Return;
    case Qt::Key_Escape: return Key::Escape;
    default: return Key::Other;
    }
}

// The baked pixels, transparent round the picture.
QIcon iconOf(const pictures::Baked& picture)
{
    const Surface pixels = pictures::toSurface(picture);
    return QIcon(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels.data()), pixels.width(),
                                           pixels.height(), QImage::Format_ARGB32)
                                        .copy()));
}

// Where the window manager draws the frame, it is told to offer nothing
// but the close control. Where the runner draws it nothing else may: Qt's
// Widgets drop the frameless hint when other hints come with it, and Qt's
// own Wayland decoration would stand above the runner's.
Qt::WindowFlags flagsFor(bool framedByRunner)
{
    if (framedByRunner)
        return Qt::Window | Qt::FramelessWindowHint;
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

} // namespace

Window::Window(Alarm& alarm, Termination& termination)
    : alarm_(alarm), termination_(termination), store_(this)
{
    setSurfaceType(QSurface::RasterSurface);
}

Window::~Window()
{
    if (accessible_)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible_));
}

// The window is asked for before the runner starts: the runner paints its
// first frame while the display and the window manager make and frame
// the window.
void Window::start(Runner& runner, const char* title)
{
    pacer_.emplace(runner, alarm_);
    setFlags(flagsFor(runner.frame().has_value()));
    setTitle(QString::fromUtf8(title));
    const PixelRect whole = runner.surfaceRect();
    const QSize size(whole.width(), whole.height());
    setMinimumSize(size);
    setMaximumSize(size);
    resize(size);
    centre();
    show();
    x11_ = X11Connection::ofApplication();
    const Update first = runner.start(alarm_.now());
    runner_ = &runner;
    accessible_ = makeAccessible(*this, runner);
    // On X11 the first frame goes to the display before the window is
    // exposed, and the expose then only shows it.
    report(first);
    if (x11_) {
        x11_->watch(*this, [this] { report(runner_->close()); });
    } else {
        // Wayland has no bell, and Qt's beep is silent there: the desktop's
        // bell sound instead, its sound server connected to at once.
        bell_ = std::make_unique<DesktopBell>(
            std::make_unique<CanberraSound>(title, QGuiApplication::desktopFileName().toStdString()));
    }
}

// Qt's logical pixels are the model's pixels at every scale.
Point Window::onSurface(const QPointF& p)
{
    return {p.x(), p.y()};
}

QAccessibleInterface* Window::accessibleRoot() const
{
    return accessible_;
}

void Window::press(const Button& button)
{
    if (runner_)
        report(runner_->press(button, alarm_.now()));
}

// Whatever the display or a signal asked for before this moment comes
// first: a close that has reached the program wins over the tick.
void Window::wake()
{
    if (!runner_ || runner_->ended())
        return;
    if (x11_)
        x11_->settle();
    else
        QCoreApplication::processEvents();
    termination_.deliver();
    if (!runner_->ended())
        report(pacer_->woken());
}

// Presents what the update changed, and sets the alarm for the next tick.
void Window::report(const Update& update)
{
    if (!runner_ || runner_->ended())
        return;
    for (const PixelRect& r : update.damage) {
        const PixelRect enlarged = devicePicture_.refresh(runner_->surface(), r);
        unpresented_ += isEmpty(enlarged) ? QRect(r.x0, r.y0, r.width(), r.height()) : logical(enlarged);
    }
    present();
    if (update.moveWindow)
        startSystemMove();
    announceFocus();
    pacer_->follow();
}

// Tells screen readers which button has the focus. Asking Qt whether one
// listens starts its bridge to them, which takes longer than painting the
// first frame: until that frame has left, they hear nothing.
void Window::announceFocus()
{
    if (!firstFrameSent_ || runner_->focused() == focused_)
        return;
    focused_ = runner_->focused();
    focusMoved(*this, *runner_);
}

// What the first frame need not wait for: the icon the desktop shows in
// the title bar and the task list, and the screen readers' bridge.
void Window::firstFrameSent()
{
    firstFrameSent_ = true;
    setIcon(iconOf(pictures::of(Picture::WindowIcon)));
    announceFocus();
}

QRect Window::logical(const PixelRect& device) const
{
    const scale::Ratio r = devicePicture_.ratio();
    const int x0 = static_cast<int>(std::floor(scale::toModel(device.x0, r)));
    const int y0 = static_cast<int>(std::floor(scale::toModel(device.y0, r)));
    const int x1 = static_cast<int>(std::ceil(scale::toModel(device.x1, r)));
    const int y1 = static_cast<int>(std::ceil(scale::toModel(device.y1, r)));
    return {x0, y0, x1 - x0, y1 - y0};
}

void Window::exposeEvent(QExposeEvent*)
{
    if (isExposed())
        present(QRect(QPoint(), size()));
}

// Puts what changed into the backing store, device pixel for device pixel,
// and sends it to the display at once, with `alsoShow`: a tick changes
// little, and at most twenty times a second. Qt keeps a copy of the store
// on an X server, so there the store is sent before the window is exposed
// too, and an expose only shows the copy; a Wayland surface takes nothing
// before the compositor has exposed it.
void Window::present(const QRegion& alsoShow)
{
    if (!runner_ || !isVisible() || (!isExposed() && !x11_))
        return;
    const qreal dpr = devicePixelRatio();
    const scale::Ratio ratio = scale::fromFactor(dpr);
    // A new scale (the first frame, or a move to another screen) enlarges
    // the whole surface anew.
    if (ratio != devicePicture_.ratio() || store_.size() != size()) {
        devicePicture_.show(runner_->surface(), ratio);
        store_.resize(size());
        unpresented_ = QRect(QPoint(), size());
    }
    const QRect all(QPoint(), size());
    const QRegion area = unpresented_ & all;
    unpresented_ = {};
    if (!area.isEmpty())
        paint(area, ratio, dpr);
    const QRegion shown = (area | alsoShow) & all;
    if (shown.isEmpty())
        return;
    store_.flush(shown);
    if (isExposed() && !firstFrameSent_)
        firstFrameSent();
}

void Window::paint(const QRegion& area, scale::Ratio ratio, qreal dpr)
{
    store_.beginPaint(area);
    {
        QPainter painter(store_.paintDevice());
        painter.setClipRegion(area);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        if (ratio != scale::Ratio{})
            painter.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
        painter.drawImage(QPoint(0, 0), imageOf(devicePicture_.pixels(runner_->surface())));
    }
    store_.endPaint();
}

void Window::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (const auto button = toModel(event->button()))
        report(runner_->pointerDown(onSurface(event->position()), *button, toModel(event->modifiers()), alarm_.now()));
}

void Window::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    report(runner_->pointerMove(onSurface(event->position())));
}

void Window::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (const auto button = toModel(event->button()))
        report(runner_->pointerUp(onSurface(event->position()), *button, alarm_.now()));
}

void Window::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (!event->isAutoRepeat())
        report(runner_->keyDown(toModel(*event), alarm_.now()));
}

void Window::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    if (!event->isAutoRepeat())
        report(runner_->keyUp(toModel(*event), alarm_.now()));
}

// The window became the active one, or another did: the frame the runner
// draws, and the focused button's dotted rectangle, show which.
void Window::focusInEvent(QFocusEvent*)
{
    if (runner_)
        report(runner_->activated(true));
}

void Window::focusOutEvent(QFocusEvent*)
{
    if (runner_)
        report(runner_->activated(false));
}

void Window::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (runner_)
        report(runner_->close());
}

void Window::beep()
{
    if (x11_)
        x11_->bell();
    else if (bell_)
        bell_->ring();
}

void Window::end()
{
    // No bell rings after the end, nor holds it up.
    bell_.reset();
    alarm_.cancel();
    hide();
    emit ended();
    QCoreApplication::exit(0);
}

// Centre the whole window, frame and all, on its screen, keeping the title
// bar on it. Before the window manager has framed it only the client
// area's size is known, so this runs again once the frame appears.
void Window::centre()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect a = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const Position at = placeFrame({a.left(), a.top(), a.left() + a.width(), a.top() + a.height()}, frame.width(),
                                   frame.height());
    setFramePosition(QPoint(at.x, at.y));
}

void Window::moveEvent(QMoveEvent* event)
{
    QWindow::moveEvent(event);
    // The first move after showing carries the frame the window manager
    // added; centre again with it, once.
    if (!centred_ && isVisible() && frameGeometry().size() != size()) {
        centred_ = true;
        centre();
    }
}

} // namespace platform::qt
