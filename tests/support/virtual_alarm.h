#pragma once

#include "ui/pacer.h"

#include <chrono>
#include <functional>
#include <optional>

// A binding's alarm on virtual time, for the tests: moving time on wakes
// the binding at every due time it set on the way, each with the clock
// reading exactly that time, so a whole show runs in milliseconds through
// the binding's own wake-up.
class VirtualAlarm final : public ui::Alarm {
public:
    // What the binding does when its alarm goes off.
    std::function<void()> wake;

    ui::Time now() const override { return now_; }
    void wakeAt(ui::Time due) override { due_ = due; }
    void cancel() override { due_.reset(); }

    void advance(std::chrono::milliseconds by)
    {
        const ui::Time target = now_ + by;
        while (due_ && *due_ <= target) {
            now_ = std::max(now_, *std::exchange(due_, std::nullopt));
            wake();
        }
        now_ = target;
    }

private:
    ui::Time now_{};
    std::optional<ui::Time> due_;
};
