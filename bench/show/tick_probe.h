#pragma once

#include "show/stages.h"
#include "ui/events.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <vector>

class frmSynlig;

namespace bench {

// Sits between the Qt window and the show's form. Every event passes on to
// the form unchanged; on the way the probe notes when the click on "Börja"
// came, when each tick came and how long its handler ran. Installed as the
// application's event filter, it also times each repaint of the window and
// adds up the pixels it painted, charging both to the tick before it.
class TickProbe final : public QObject, public ui::Events {
public:
    using Clock = std::chrono::steady_clock;

    explicit TickProbe(frmSynlig& form);

    // Called after every tick's handler has returned.
    std::function<void()> afterTick;

    const std::vector<TickSample>& ticks() const { return ticks_; }
    bool started() const { return started_; }
    Clock::time_point startedAt() const { return start_; }

    // ui::Events
    void created() override;
    void mouseDown(std::int16_t button, std::int16_t shift, float x, float y) override;
    void click(const ui::Button& button) override;
    void tick(const ui::Timer& timer) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmSynlig& form_;
    std::vector<TickSample> ticks_;
    Clock::time_point start_;
    bool started_ = false;
};

} // namespace bench
