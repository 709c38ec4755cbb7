#pragma once

#include "ui/pacer.h"
#include "ui/runner.h"
#include "ui/scale.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

namespace platform::qt {

using namespace ui;

class TitleBar;

// The show's window on a Qt desktop. It only shows: it presents the
// runner's surface, reports the user's input and the time to the runner,
// wakes when the runner says the next tick is due, and provides the beep
// and the end. How anything looks and when anything happens is the
// runner's.
//
// In real time a single precise Qt timer wakes the window for the next
// tick. With virtual time (tests, tools) nothing wakes by itself: the
// caller moves time on through advanceTo().
class Window final : public QWidget, public Platform, private Alarm {
    Q_OBJECT

public:
    enum class Clock { Real, Virtual };
    // Who draws the title bar: the window manager, or, where the desktop
    // leaves that to each program (Wayland), the window itself, above the
    // show.
    enum class Frame { ForPlatform, DrawnTitleBar };

    explicit Window(Clock clock = Clock::Real, Frame frame = Frame::ForPlatform);

    // Takes over the runner: sizes the window to its surface, starts it,
    // then shows the window, titled, centred on the screen.
    void start(Runner& runner, const char* title);

    // Virtual time.
    std::optional<Time> nextDue() const;
    void advanceTo(Time now);

    // Platform
    void beep() override;
    void end() override;

    // A button's press action, for assistive technology.
    void press(const Button& button);

    // The window as presented, in device pixels.
    QImage presented() const;

    // Where the show's pixels start: below the title bar the window draws,
    // if it draws one.
    int showTop() const;
    const TitleBar* titleBar() const { return titleBar_; }

signals:
    // The show is over: "Avbryt", "Stäng", "X", the close control. The
    // event loop is told to end with status 0 just after.
    void ended();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Alarm: the clock, and the one precise Qt timer that wakes the window.
    Time now() const override;
    void wakeAt(Time due) override;
    void cancel() override;
    void apply(const Update& update);
    void wake();
    void centre();
    Point onShow(const QPointF& p) const;
    scale::Ratio ratio() const;

    Clock clock_;
    Runner* runner_ = nullptr;
    std::optional<Pacer> pacer_;
    QElapsedTimer elapsed_;
    Time virtualNow_{};
    QTimer alarm_;
    // The surface as the screen gets it, enlarged where it has more than one
    // device pixel to a model pixel.
    scale::Screen screen_;
    const Button* focused_ = nullptr;
    TitleBar* titleBar_ = nullptr;
    bool drawsTitleBar_ = false;
    bool centred_ = false;
};

} // namespace platform::qt
