#pragma once

#include "show/stages.h"

#include <QObject>

#include "core/frmSynlig.h"

#include <chrono>
#include <functional>
#include <vector>

namespace ui {
class Runner;
}

namespace bench {

// Watches the real window from the application's event filter. The window
// wakes for each tick through its one precise Qt timer: the probe delivers
// that timer event itself, timing the tick's handler, the model's paint of
// what it changed and the window's repaint and flush to the screen (the
// window presents at once), notes which stage the tick belonged to (from
// how many ticks the show has had), and counts the pixels of the window
// the tick changed.
class TickProbe final : public QObject {
public:
    using Clock = std::chrono::steady_clock;

    TickProbe(const frmSynlig& form, const ui::Runner& runner);

    // "Börja" is clicked now: times count from here.
    void start();
    // Called after every tick.
    std::function<void()> afterTick;

    const std::vector<TickSample>& ticks() const { return ticks_; }
    Clock::time_point startedAt() const { return start_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const frmSynlig& form_;
    const ui::Runner& runner_;
    std::vector<TickSample> ticks_;
    Clock::time_point start_;
    bool started_ = false;
};

} // namespace bench
