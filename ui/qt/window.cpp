#include "ui/qt/window.h"

#include "art/pictures.h"
#include "ui/qt/accessibility.h"
#include "ui/qt/pictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>

namespace ui::qt {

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

Point toModel(const QPointF& p)
{
    // Qt's logical pixels are the model's pixels at every scale.
    return {p.x(), p.y()};
}

QRect toQRect(const PixelRect& r)
{
    return {r.x0, r.y0, r.width(), r.height()};
}

} // namespace

Window::Window(Pictures& pictures, Clock clock)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      pictures_(pictures), clock_(clock)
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
    setWindowTitle(QString::fromUtf8(title));
    const Update first = runner.start(now());
    setFixedSize(runner.surface().width(), runner.surface().height());
    installAccessibility(*this, runner);
    apply(first);
    centre();
    show();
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
    apply(runner_->advanceTo(now()));
}

// Presents what changed and sets the wake-up for the next tick.
void Window::apply(const Update& update)
{
    for (const PixelRect& r : update.damage) {
        refreshDevice(r);
        // Between whole scales a device pixel may straddle the damage's
        // edge; Qt's rounding of the rectangle to device pixels must not
        // leave it out.
        QWidget::update(ratio_.den == 1 ? toQRect(r) : toQRect(r).adjusted(-1, -1, 1, 1));
    }
    if (runner_ && runner_->focused() != focused_) {
        focused_ = runner_->focused();
        focusMoved(*this, *runner_);
    }
    if (clock_ != Clock::Real || !runner_ || runner_->ended())
        return;
    if (update.nextDue)
        alarm_.start(static_cast<int>(waitFor(*update.nextDue, now()).count()));
    else
        alarm_.stop();
}

scale::Ratio Window::ratio() const
{
    return scale::fromFactor(devicePixelRatioF());
}

void Window::refreshDevice(const PixelRect& model)
{
    if (ratio_ == scale::Ratio{} || device_.empty())
        return;
    const Surface& surface = runner_->surface();
    scale::present(surface, ratio_, device_,
                   scale::deviceArea(model, ratio_, surface.width(), surface.height()));
}

QImage Window::modelImage() const
{
    const Surface& s = runner_->surface();
    return {reinterpret_cast<const uchar*>(s.data()), s.width(), s.height(),
            static_cast<qsizetype>(s.width() * sizeof(Pixel)), QImage::Format_RGB32};
}

QImage Window::presented() const
{
    if (ratio_ == scale::Ratio{} || device_.empty())
        return modelImage().copy();
    return QImage(reinterpret_cast<const uchar*>(device_.data()), device_.width(), device_.height(),
                  static_cast<qsizetype>(device_.width() * sizeof(Pixel)), QImage::Format_RGB32)
        .copy();
}

void Window::paintEvent(QPaintEvent* event)
{
    if (!runner_)
        return;
    prefetch();
    QPainter painter(this);
    const scale::Ratio now = ratio();
    if (now == scale::Ratio{}) {
        ratio_ = now;
        device_ = {};
        painter.drawImage(event->rect(), modelImage(), event->rect());
        return;
    }
    // Another scale than last time (the first paint, or a move to another
    // screen): enlarge the whole surface anew.
    if (now != ratio_ || device_.empty()) {
        ratio_ = now;
        const Surface& s = runner_->surface();
        device_ = Surface(scale::deviceLength(s.width(), ratio_), scale::deviceLength(s.height(), ratio_));
        scale::present(s, ratio_, device_, device_.rect());
    }
    // Draw device pixels one to one, under Qt's own scaling.
    const qreal dpr = devicePixelRatioF();
    painter.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    const QImage image(reinterpret_cast<const uchar*>(device_.data()), device_.width(), device_.height(),
                       static_cast<qsizetype>(device_.width() * sizeof(Pixel)), QImage::Format_RGB32);
    painter.drawImage(QPoint(0, 0), image);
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

// The icon and the later screens' pictures are decoded only after the first
// frame has gone out: decoding them first would hold back the first sight
// of the window, and decoding a picture in the tick that first shows it
// would make that tick slow. The frame leaves for the display once this
// paint has returned, when the event loop comes round again.
void Window::prefetch()
{
    if (prefetched_)
        return;
    prefetched_ = true;
    QTimer::singleShot(0, this, [this] {
        setWindowIcon(QIcon(resourcePath(art::windowIcon)));
        for (Picture p : art::pictures)
            pictures_.picture(p);
    });
}

void Window::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (const auto button = toModel(event->button()))
        apply(runner_->pointerDown(toModel(event->position()), *button, toModel(event->modifiers()), now()));
}

void Window::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    apply(runner_->pointerMove(toModel(event->position())));
}

void Window::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (const auto button = toModel(event->button()))
        apply(runner_->pointerUp(toModel(event->position()), *button, now()));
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

// Centre the whole window, frame and all, on its screen. Before the window
// manager has framed it only the client area's size is known, so this runs
// again once the frame appears.
void Window::centre()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = frameGeometry();
    // move() places the frame's top-left corner.
    move(available.center() - QPoint(frame.width() / 2, frame.height() / 2));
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

} // namespace ui::qt
