/*
 * Turns the analysed show, the raw tick samples and the run's facts into one JSON object for the
 * report script. Per-stage figures come from the ShowResult, CPU and wall time from RunFacts, and
 * every tick goes as a bare array whose column names are given once under "ticks_columns".
 * Durations travel as Nanos and become fractional milliseconds only here.
 */
#include "show/json_report.h"

#include <QJsonArray>

namespace bench {

namespace {

double ms(Nanos n)
{
    return std::chrono::duration<double, std::milli>(n).count();
}

QJsonObject toJson(const Spread& s)
{
    return {{"median", s.median}, {"p99", s.p99}, {"max", s.max}};
}

} // namespace

QJsonObject toJson(const ShowResult& show, std::span<const TickSample> ticks, const RunFacts& facts)
{
    QJsonArray raw;
    for (const TickSample& t : ticks)
        raw.append(QJsonArray{t.stage, ms(t.at), ms(t.handler), ms(t.cpu), static_cast<double>(t.area)});
    QJsonArray stages;
    for (const StageResult& r : show.stages) {
        // The stage name is a string_view and need not end in a null, so it is converted from its
        // pointer and size. The interval is already whole milliseconds.
        stages.append(QJsonObject{
            {"name", QString::fromUtf8(r.plan->name.data(), static_cast<qsizetype>(r.plan->name.size()))},
            {"interval_ms", static_cast<double>(r.plan->interval.count())},
            {"planned_ticks", r.plan->ticks},
            {"ticks", r.ticks},
            {"finished", r.finished},
            {"nominal_ms", ms(r.nominal)},
            {"measured_ms", ms(r.measured)},
            {"error_percent", r.errorPercent},
            {"interval", toJson(r.intervalMs)},
            {"drift_ms", ms(r.drift)},
            {"cost_ms", toJson(r.costMs)},
            {"cost_cpu_ms", toJson(r.costCpuMs)},
            {"area_px", toJson(r.areaPx)},
        });
    }
    return {
        {"method", facts.method},
        {"complete", show.complete},
        {"stages", stages},
        {"nominal_total_ms", ms(show.nominalTotal)},
        {"measured_total_ms", ms(show.measuredTotal)},
        {"drift_ms_per_minute", show.driftMsPerMinute},
        {"cpu_ms", facts.cpuMs},
        {"wall_ms", facts.wallMs},
        {"ticks_columns", QJsonArray{"stage", "at_ms", "handler_ms", "cpu_ms", "area_px"}},
        {"ticks", raw},
    };
}

} // namespace bench
