#include "ui/qt/window.h"

#include "ui/qt/classic_button.h"
#include "ui/qt/classic_look.h"
#include "ui/qt/paint.h"
#include "ui/qt/panel_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include <chrono>
#include <ranges>

namespace ui::qt {

Window::Window(Events& events, const Panel& clientArea, const char* caption, Time time)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      events_(events), time_(time),
      scheduler_([this](const Timer& timer) {
          events_.tick(timer);
          flushDamage();
      })
{
    setWindowTitle(QString::fromUtf8(caption));
    const PixelRect client = toPixels(clientArea.bounds());
    setFixedSize(client.width(), client.height());
    build(clientArea, this);
    static_cast<PanelWidget*>(widgets_.value(&clientArea))->onPress([this](QMouseEvent& e) {
        const auto shift = static_cast<std::int16_t>((e.modifiers() & Qt::ShiftModifier ? 1 : 0) |
                                                     (e.modifiers() & Qt::ControlModifier ? 2 : 0) |
                                                     (e.modifiers() & Qt::AltModifier ? 4 : 0));
        const std::int16_t button = e.button() == Qt::RightButton ? 2 : e.button() == Qt::MiddleButton ? 4 : 1;
        const QPointF at = e.position() * twipsPerPixel;
        deliverUserEvent(
            [&] { events_.mouseDown(button, shift, static_cast<float>(at.x()), static_cast<float>(at.y())); });
    });

    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    connect(&alarm_, &QTimer::timeout, this, &Window::deliver);
    clock_.start();
}

void Window::build(const Panel& panel, QWidget* parent)
{
    auto* widget = new PanelWidget(panel, kit_, parent);
    widgets_.insert(&panel, widget);
    QWidget* client = widget->clientArea();
    for (const Control* child : panel.children()) {
        if (child->kind() == Kind::Panel) {
            build(static_cast<const Panel&>(*child), client);
        } else if (child->kind() == Kind::Button) {
            const auto& model = static_cast<const Button&>(*child);
            auto* button =
                new ClassicButton(QString::fromUtf8(model.caption()), model.design().font, kit_.typeface, client);
            const PixelRect r = toPixels(model.bounds());
            button->setGeometry(r.x0, r.y0, r.width(), r.height());
            button->setEnabled(model.enabled());
            connect(button, &QPushButton::clicked, this,
                    [this, &model] { deliverUserEvent([&] { events_.click(model); }); });
            widgets_.insert(child, button);
            buttons_.insert(&model, button);
        }
    }
    // Earlier in the layout lies above later: raise from the bottom up.
    for (const Control* child : std::views::reverse(panel.children())) {
        if (QWidget* w = widgets_.value(child))
            w->raise();
    }
}

void Window::start()
{
    events_.created();
    flushDamage();
    centre();
    show();
    rearm();
}

QPushButton* Window::buttonFor(const Button& button) const
{
    return buttons_.value(&button);
}

void Window::changed(const Control& control, Change change)
{
    if (change == Change::Enabled) {
        scheduler_.timerChanged(static_cast<const Timer&>(control));
        return;
    }
    if (QWidget* widget = widgets_.value(&control)) {
        widget->setVisible(control.visible());
        return;
    }
    touch(control, change);
}

void Window::touch(const Control& control, Change change)
{
    if (touched_.contains(&control))
        return;
    const bool visibleBefore = change == Change::Visible ? !control.visible() : control.visible();
    touched_.insert(&control, {kit_.rectOf(control), visibleBefore});
}

// After each event, repaint what it changed, comparing each touched control
// as it is now with how it was before: a bar that grew repaints only the
// columns it gained and its moved edge, though the handler hid and showed
// it around the change.
void Window::flushDamage()
{
    for (auto it = touched_.cbegin(); it != touched_.cend(); ++it) {
        const Control& control = *it.key();
        const Touched& before = it.value();
        const QRect now = paintedRect(control, kit_.typeface);
        kit_.painted[&control] = now;
        auto* panel = static_cast<PanelWidget*>(widgets_.value(control.container()));
        if (!panel || (!before.visible && !control.visible()))
            continue;
        QRect damage = before.rect.united(now);
        const bool onlyWider = control.kind() == Kind::Shape && before.visible && control.visible() &&
                               before.rect.left() == now.left() && before.rect.top() == now.top() &&
                               before.rect.bottom() == now.bottom();
        if (onlyWider) {
            const int edge = static_cast<const Shape&>(control).design().borderWidth;
            const int from = std::min(before.rect.right(), now.right()) - edge;
            damage = QRect(QPoint(from, now.top()), QPoint(std::max(before.rect.right(), now.right()), now.bottom()));
        }
        panel->clientArea()->update(damage);
    }
    touched_.clear();
}

void Window::beep()
{
    QApplication::beep();
}

void Window::end()
{
    stop();
    hide();
    emit ended();
}

void Window::stop()
{
    if (ended_)
        return;
    ended_ = true;
    scheduler_.stop();
    alarm_.stop();
}

void Window::closeEvent(QCloseEvent* event)
{
    const bool wasRunning = !ended_;
    stop();
    event->accept();
    if (wasRunning)
        emit ended();
}

Scheduler::Time Window::realNow() const
{
    return std::chrono::nanoseconds(clock_.nsecsElapsed());
}

// An event from the user: a timer it enables counts from this moment (with
// virtual time the caller owns the clock); what it changes is repainted, and
// the alarm set for whatever tick is now due next.
void Window::deliverUserEvent(const std::function<void()>& event)
{
    if (time_ == Time::Real)
        scheduler_.setNow(realNow());
    event();
    flushDamage();
    rearm();
}

void Window::deliver()
{
    scheduler_.advanceTo(realNow());
    rearm();
}

// Wake when the next tick is due, rounding up to Qt's millisecond timers
// so the wake-up is never early.
void Window::rearm()
{
    if (time_ != Time::Real || ended_)
        return;
    const auto due = scheduler_.nextDue();
    if (!due) {
        alarm_.stop();
        return;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - realNow());
    alarm_.start(std::max<int>(0, static_cast<int>(wait.count())));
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

// The icon and the later screens' pictures are decoded only after the first
// frame has gone out to the screen: decoding them first would hold back the
// first sight of the window, and decoding a picture in the tick that first
// shows it would make that tick slow. The decoding waits for the event loop
// to come round again, because the frame leaves for the display only then.
bool Window::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::UpdateRequest && !firstFrameShown_) {
        firstFrameShown_ = true;
        QTimer::singleShot(0, this, [this] {
            setWindowIcon(QIcon(QStringLiteral(":/art/quorvel.ico")));
            for (Picture p : {Picture::DiskTool, Picture::NewInstaller, Picture::OldInstaller,
                              Picture::Congratulation, Picture::FaultBox})
                kit_.pictures.get(p);
        });
    }
    return handled;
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
