#include "platform/qt/window.h"

#include "platform/qt/accessibility.h"
#include "platform/qt/surface_image.h"
#include "platform/qt/title_bar.h"
#include "ui/picture_tables.h"
#include "ui/placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPaintEvent>
#include <QScreen>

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

QRect toQRect(const PixelRect& r)
{
    return {r.x0, r.y0, r.width(), r.height()};
}

// The baked pixels, transparent round the picture.
QIcon iconOf(const pictures::Baked& picture)
{
    const Surface pixels = pictures::toSurface(picture);
    return QIcon(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels.data()), pixels.width(),
                                           pixels.height(), QImage::Format_ARGB32)
                                        .copy()));
}

bool drawsTitleBar(Window::Frame frame)
{
    return frame == Window::Frame::DrawnTitleBar ||
           (frame == Window::Frame::ForPlatform && QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
}

Qt::WindowFlags flagsFor(bool drawsTitleBar)
{
    const Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                  Qt::MSWindowsFixedSizeDialogHint;
    return drawsTitleBar ? flags | Qt::FramelessWindowHint : flags;
}

} // namespace

// Qt's own title bar on Wayland offers to minimise and maximise too; the
// window draws one with the close control alone instead.
Window::Window(Clock clock, Frame frame)
    : QWidget(nullptr, flagsFor(drawsTitleBar(frame))), clock_(clock),
      drawsTitleBar_(drawsTitleBar(frame))
{
    // Every pixel is the runner's, so Qt need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    connect(&alarm_, &QTimer::timeout, this, &Window::wake);
    elapsed_.start();
}

void Window::start(Runner& runner, const char* title)
{
    runner_ = &runner;
    pacer_.emplace(runner, static_cast<Alarm&>(*this));
    setWindowTitle(QString::fromUtf8(title));
    setWindowIcon(iconOf(pictures::of(Picture::WindowIcon)));
    const Update first = runner.start(now());
    setFixedSize(runner.surface().width(), runner.surface().height() + (drawsTitleBar_ ? TitleBar::height : 0));
    if (drawsTitleBar_)
        titleBar_ = new TitleBar(*this, title);
    installAccessibility(*this, runner);
    apply(first);
    centre();
    show();
}

// Qt's logical pixels are the model's pixels at every scale.
Point Window::onShow(const QPointF& p) const
{
    return {p.x(), p.y() - showTop()};
}

Time Window::now() const
{
    return clock_ == Clock::Real ? Time(elapsed_.nsecsElapsed()) : virtualNow_;
}

std::optional<Time> Window::nextDue() const
{
    return runner_ ? runner_->nextDue() : std::nullopt;
}

void Window::advanceTo(Time now)
{
    virtualNow_ = now;
    if (runner_)
        apply(runner_->advanceTo(now));
}

void Window::press(const Button& button)
{
    if (runner_)
        apply(runner_->press(button, now()));
}

void Window::wake()
{
    apply(pacer_->woken());
}

// Qt's timers count whole milliseconds: the wait is rounded up, so the
// window never wakes before the tick is due.
void Window::wakeAt(Time due)
{
    alarm_.start(static_cast<int>(waitFor(due, now()).count()));
}

void Window::cancel()
{
    alarm_.stop();
}

// Presents what changed; in real time, sets the wake-up for the next tick.
void Window::apply(const Update& update)
{
    for (const PixelRect& r : update.damage) {
        screen_.refresh(runner_->surface(), r);
        // Between whole scales a device pixel may straddle the damage's
        // edge; Qt's rounding of the rectangle to device pixels must not
        // leave it out.
        const QRect shown = toQRect(r).translated(0, showTop());
        QWidget::update(screen_.ratio().den == 1 ? shown : shown.adjusted(-1, -1, 1, 1));
    }
    if (runner_ && runner_->focused() != focused_) {
        focused_ = runner_->focused();
        focusMoved(*this, *runner_);
    }
    if (clock_ == Clock::Real && pacer_)
        pacer_->follow();
}

scale::Ratio Window::ratio() const
{
    return scale::fromFactor(devicePixelRatioF());
}

QImage Window::presented() const
{
    return imageOf(screen_.pixels(runner_->surface())).copy();
}

int Window::showTop() const
{
    return drawsTitleBar_ ? TitleBar::height : 0;
}

void Window::paintEvent(QPaintEvent* event)
{
    if (!runner_)
        return;
    QPainter painter(this);
    // A new scale (the first paint, or a move to another screen) enlarges
    // the whole surface anew.
    screen_.show(runner_->surface(), ratio());
    const QImage pixels = imageOf(screen_.pixels(runner_->surface()));
    if (screen_.ratio() == scale::Ratio{}) {
        const QRect area = event->rect().intersected(QRect(0, showTop(), width(), height() - showTop()));
        painter.drawImage(area, pixels, area.translated(0, -showTop()));
        return;
    }
    // Device pixels one to one, under Qt's own scaling.
    const qreal dpr = devicePixelRatioF();
    painter.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    painter.drawImage(QPoint(0, scale::deviceLength(showTop(), screen_.ratio())), pixels);
}

bool Window::event(QEvent* event)
{
    // Tab belongs to the runner's buttons, not to Qt's focus chain.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void Window::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (const auto button = toModel(event->button()))
        apply(runner_->pointerDown(onShow(event->position()), *button, toModel(event->modifiers()), now()));
}

void Window::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    apply(runner_->pointerMove(onShow(event->position())));
}

void Window::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (const auto button = toModel(event->button()))
        apply(runner_->pointerUp(onShow(event->position()), *button, now()));
}

void Window::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (!event->isAutoRepeat())
        apply(runner_->keyDown(toModel(*event), now()));
}

void Window::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    if (!event->isAutoRepeat())
        apply(runner_->keyUp(toModel(*event), now()));
}

void Window::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (runner_)
        runner_->close();
}

void Window::beep()
{
    QApplication::beep();
}

void Window::end()
{
    alarm_.stop();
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
    // move() places the frame's top-left corner.
    const Position at = placeFrame({a.left(), a.top(), a.left() + a.width(), a.top() + a.height()}, frame.width(),
                                   frame.height());
    move(at.x, at.y);
}

void Window::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // The first move after showing carries the frame the window manager
    // added; centre again with it, once.
    if (!centred_ && isVisible() && frameGeometry().size() != size()) {
        centred_ = true;
        centre();
    }
}

} // namespace platform::qt
