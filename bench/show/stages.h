#pragma once

#include "core/frmSynlig.h"
#include "screens/timeline.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The timed stages of the show as planned, and what the benchmark makes of
// the ticks it saw: per stage the measured duration against the plan, the
// spread of the tick intervals, how far the stage's end lies from its
// nominal end, and what each tick cost to handle and repaint.

namespace bench {

using Nanos = std::chrono::nanoseconds;

struct StagePlan {
    std::string_view name;
    int ticks = 0;
    std::chrono::milliseconds interval{0};

    Nanos duration() const { return interval * ticks; }
};

// Scan, installation, binary stream and deletion, as the show's timeline has them.
inline constexpr auto plannedStages = [] {
    std::array<StagePlan, screens::timeline::stages.size()> plans;
    for (std::size_t s = 0; s < plans.size(); ++s) {
        const screens::Stage& stage = screens::timeline::stages[s];
        plans[s] = {stage.name, stage.ticks(), std::chrono::milliseconds(stage.intervalMs)};
    }
    return plans;
}();

// The stage the show's nth tick after the click on "Börja" belongs to,
// counting from 1: the stages follow one another, each with its own number
// of ticks, so the count alone tells. None before the first tick or after
// the last.
std::optional<int> stageOfTick(int n);

// How many ticks the show has had, read off the window's variables: each
// step of a stage is a tick, and so is each hand-over.
int ticksDelivered(const frmSynlig& form);

// One delivered tick. Times count from the click on "Börja".
struct TickSample {
    int stage = 0;
    Nanos at{0};        // when the handler was entered
    Nanos handler{0};   // how long the handler ran, the repaint and flush included
    Nanos cpu{0};       // the thread's CPU time in it: the wall time less any preemption
    std::int64_t area = 0; // pixels of the window the tick changed
};

struct Spread {
    double median = 0;
    double p99 = 0;
    double max = 0;
};

// Linear interpolation between the closest ranks; an empty set gives zeros.
Spread spreadOf(std::vector<double> values);

struct StageResult {
    const StagePlan* plan = nullptr;
    int ticks = 0;
    bool finished = false; // the next stage began, or this one reached its plan
    Nanos nominal{0};      // duration of the ticks seen, or of the whole plan once finished
    Nanos measured{0};     // from the previous stage's last tick (or the click) to this one's last
    double errorPercent = 0;
    Spread intervalMs;
    Nanos drift{0};        // measured end minus nominal end, both from the click
    Spread costMs;         // the handler, its repaint included
    Spread costCpuMs;      // the same in CPU time
    Spread areaPx;
};

struct ShowResult {
    std::vector<StageResult> stages;
    bool complete = false; // every stage finished
    Nanos nominalTotal{0};
    Nanos measuredTotal{0};
    // The slope of each tick's lateness against its nominal time, over the
    // whole run, as milliseconds gained or lost per minute. A fixed grid
    // keeps it at zero however late single ticks are.
    double driftMsPerMinute = 0;
};

ShowResult analyse(std::span<const TickSample> ticks);

} // namespace bench
