/*
 * Turns the ticks the probe recorded into per-stage figures and a whole-run drift. stageOfTick and
 * ticksDelivered map a running tick count onto plannedStages. analyse then groups the samples by
 * stage and measures each stage from the previous stage's last tick. It compares each tick with a
 * nominal grid that starts at the click, and sums up intervals, costs and areas with spreadOf.
 */
#include "show/stages.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace bench {

namespace {

double ms(Nanos n)
{
    return std::chrono::duration<double, std::milli>(n).count();
}

// Least-squares slope of y against x; zero when x does not vary.
double slope(const std::vector<double>& x, const std::vector<double>& y)
{
    const auto n = static_cast<double>(x.size());
    if (x.size() < 2)
        return 0;
    double sx = 0, sy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
    }
    const double mx = sx / n, my = sy / n;
    // Sums of centred products: the slope is their covariance over the variance of x.
    double sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
    }
    return sxx > 0 ? sxy / sxx : 0;
}

} // namespace

// Subtracts each stage's tick count in turn. If the first stage had 22 ticks, n = 22 gives stage 0
// and n = 23 becomes 1 and gives stage 1.
std::optional<int> stageOfTick(int n)
{
    if (n < 1)
        return std::nullopt;
    for (int s = 0; s < static_cast<int>(plannedStages.size()); ++s) {
        if (n <= plannedStages[s].ticks)
            return s;
        n -= plannedStages[s].ticks;
    }
    return std::nullopt;
}

int ticksDelivered(const frmSynlig& f)
{
    namespace t = screens::timeline;
    // A stage has handed over when its count is full and its timer is off.
    const bool scanOver = f.lineCount == t::scan.steps - 1 && !f.tmrSpace.enabled();
    const bool installationOver = f.installStep == t::installation.steps && !f.Timer1.enabled();
    const bool deletionOver = f.deleteStep == t::deletion.steps && !f.Timer2.enabled();
    // The scan's count starts at 0, hence the +1. Each true hand-over flag adds one tick, and the
    // binary stream adds no hand-over term of its own.
    return f.lineCount + 1 + scanOver + f.installStep + installationOver + f.binTicks + f.deleteStep + deletionOver;
}

Spread spreadOf(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) {
        // For {1,2,3,4} and q = 0.99: rank 2.97, lo 2, hi 3, giving 3 + 0.97 = 3.97. hi is clamped
        // for a single value or q = 1.
        const double rank = q * static_cast<double>(values.size() - 1);
        const auto lo = static_cast<std::size_t>(std::floor(rank));
        const auto hi = std::min(lo + 1, values.size() - 1);
        return values[lo] + (values[hi] - values[lo]) * (rank - static_cast<double>(lo));
    };
    return {at(0.5), at(0.99), values.back()};
}

ShowResult analyse(std::span<const TickSample> ticks)
{
    constexpr int stageCount = static_cast<int>(std::size(plannedStages));
    std::vector<std::vector<const TickSample*>> byStage(stageCount);
    for (const TickSample& t : ticks) {
        // Samples whose stage is -1 or past the plan are dropped. byStage points into the span,
        // which outlives it here.
        if (t.stage >= 0 && t.stage < stageCount)
            byStage[t.stage].push_back(&t);
    }
    // Stages after the last one with samples are left out. An empty stage before it is still
    // reported, with zero ticks, as finished.
    int lastSeen = -1;
    for (int s = 0; s < stageCount; ++s) {
        if (!byStage[s].empty())
            lastSeen = s;
    }

    ShowResult show;
    show.complete = lastSeen == stageCount - 1;
    Nanos nominalStart{0};
    Nanos measuredStart{0};
    std::vector<double> nominalAt, lateness;
    for (int s = 0; s <= lastSeen; ++s) {
        const StagePlan& plan = plannedStages[s];
        const auto& samples = byStage[s];
        StageResult r;
        r.plan = &plan;
        r.ticks = static_cast<int>(samples.size());
        // An unfinished stage is held only to the ticks seen: five 750 ms ticks give 3750 ms.
        r.finished = s < lastSeen || r.ticks >= plan.ticks;
        if (!r.finished)
            show.complete = false;
        r.nominal = r.finished ? plan.duration() : plan.interval * r.ticks;

        std::vector<double> intervals, costs, cpu, areas;
        // The first interval of a stage starts at the previous stage's last tick, or at the click,
        // so it spans the hand-over.
        Nanos previous = measuredStart;
        for (int k = 0; k < r.ticks; ++k) {
            const TickSample& t = *samples[k];
            intervals.push_back(ms(t.at - previous));
            previous = t.at;
            costs.push_back(ms(t.handler));
            cpu.push_back(ms(t.cpu));
            areas.push_back(static_cast<double>(t.area));
            // Due times follow the plan from the click, not the measured ticks, so constant
            // lateness stays constant.
            const Nanos due = nominalStart + plan.interval * (k + 1);
            nominalAt.push_back(ms(due));
            lateness.push_back(ms(t.at - due));
        }
        const Nanos measuredEnd = samples.empty() ? measuredStart : samples.back()->at;
        r.measured = measuredEnd - measuredStart;
        // With no nominal time, such as an unfinished stage with no ticks, the error is 0 rather
        // than a division by zero.
        r.errorPercent = r.nominal.count() > 0 ? 100.0 * ms(r.measured - r.nominal) / ms(r.nominal) : 0;
        r.intervalMs = spreadOf(std::move(intervals));
        r.costMs = spreadOf(std::move(costs));
        r.costCpuMs = spreadOf(std::move(cpu));
        r.areaPx = spreadOf(std::move(areas));
        r.drift = measuredEnd - (nominalStart + r.nominal);
        show.stages.push_back(r);

        nominalStart += plan.duration();
        measuredStart = measuredEnd;
        show.nominalTotal += r.nominal;
        show.measuredTotal = measuredEnd;
    }
    // Slope in ms per ms times 60000: a clock 0.1 % slow gives 0.001, hence 60 ms a minute.
    show.driftMsPerMinute = slope(nominalAt, lateness) * 60'000.0;
    return show;
}

} // namespace bench
