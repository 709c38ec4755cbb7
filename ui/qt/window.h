#pragma once

#include "ui/controls.h"
#include "ui/events.h"
#include "ui/host.h"
#include "ui/qt/paint.h"
#include "ui/scheduler.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTimer>
#include <QWidget>

#include <functional>

class QPushButton;

namespace ui::qt {

class PanelWidget;

// The show's window on the desktop: the only place where the model meets
// Qt's widgets. It builds a widget for every panel and button, repaints
// exactly what each change touches, turns clicks, presses and timer ticks
// into the model's events, and implements the beep and the end.
//
// Ticks come from the scheduler. In real time a single precise Qt timer
// wakes the program when the next tick is due; with virtual time (for the
// tests' rendered frames) nothing wakes by itself and the caller advances
// the scheduler.
class Window final : public QWidget, public Host {
    Q_OBJECT

public:
    enum class Time { Real, Virtual };

    Window(Events& events, const Panel& clientArea, const char* caption, Time time = Time::Real);

    // Raise the created event, then show the window centred on the screen.
    void start();

    Scheduler& scheduler() { return scheduler_; }
    // The button widget of a model button, for tests that click it.
    QPushButton* buttonFor(const Button& button) const;

    // Host
    void changed(const Control& control, Change change) override;
    void beep() override;
    void end() override;

signals:
    // The show is over: "Avbryt", "Stäng", "X" or the close control.
    void ended();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void build(const Panel& panel, QWidget* parent);
    void touch(const Control& control, Change change);
    void flushDamage();
    void stop();
    Scheduler::Time realNow() const;
    void deliverUserEvent(const std::function<void()>& event);
    void deliver(); // real time: the alarm went off
    void rearm();
    void centre();

    Events& events_;
    Time time_;
    PaintKit kit_;
    QHash<const Control*, QWidget*> widgets_;
    QHash<const Button*, QPushButton*> buttons_;
    // The windowless controls an event has changed, as they were before it.
    struct Touched {
        QRect rect;
        bool visible;
    };
    QHash<const Control*, Touched> touched_;
    Scheduler scheduler_;
    QTimer alarm_;
    QElapsedTimer clock_;
    bool ended_ = false;
    bool centred_ = false;
    bool firstFrameShown_ = false;
};

} // namespace ui::qt
