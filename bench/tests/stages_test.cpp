// What the benchmark makes of a run's ticks: stage durations measured from
// hand-over to hand-over, drift against the nominal grid, partial runs.

#include "core/headless.h"
#include "show/stages.h"

#include <QtTest>

#include <functional>
#include <iterator>
#include <vector>

using namespace std::chrono;
using bench::Nanos;
using bench::TickSample;

namespace {

// Ticks of the first `stages` stages (the first `limit` ticks in all, if
// given), each delivered at its nominal time plus lateness(nominal).
std::vector<TickSample> run(const std::function<Nanos(Nanos)>& lateness, int stages = 4, int limit = -1)
{
    std::vector<TickSample> ticks;
    Nanos start{0};
    for (int s = 0; s < stages; ++s) {
        const bench::StagePlan& plan = bench::plannedStages[s];
        for (int k = 1; k <= plan.ticks; ++k) {
            if (limit >= 0 && static_cast<int>(ticks.size()) == limit)
                return ticks;
            const Nanos due = start + plan.interval * k;
            ticks.push_back({.stage = s, .at = due + lateness(due)});
        }
        start += plan.duration();
    }
    return ticks;
}

double ms(Nanos n)
{
    return duration<double, std::milli>(n).count();
}

} // namespace

class StagesTest : public QObject {
    Q_OBJECT

private slots:
    // The tick count read off the window's variables goes up by exactly one
    // at every tick of the whole show, hand-overs included, and the stage
    // the count names is the one whose timer gave the tick: a new stage
    // begins exactly where the model's timer changes, and its timer keeps
    // the stage's interval.
    void everyTickIsCountedAndPutInItsStage()
    {
        core::Headless h;
        h.click(h.show.form.Command1(2));
        int ticks = 0;
        const ui::Timer* previous = nullptr;
        while (const auto due = h.show.runner.nextDue()) {
            const ui::Timer* ticking = nullptr;
            for (const ui::Timer* t : h.show.form.timers()) {
                if (t->enabled())
                    ticking = t;
            }
            QVERIFY(ticking);
            h.show.runner.advanceTo(*due);
            ++ticks;
            QCOMPARE(bench::ticksDelivered(h.show.form), ticks);
            const std::optional<int> stage = bench::stageOfTick(ticks);
            QVERIFY2(stage, qPrintable(QStringLiteral("tick %1").arg(ticks)));
            QCOMPARE(ticking->interval(), bench::plannedStages[*stage].interval.count());
            if (previous)
                QCOMPARE(ticking != previous, stage != bench::stageOfTick(ticks - 1));
            previous = ticking;
        }
        QCOMPARE(ticks, 22 + 101 + 200 + 101);
        QCOMPARE(bench::stageOfTick(0), std::nullopt);
        QCOMPARE(bench::stageOfTick(ticks + 1), std::nullopt);
    }

    void spreadInterpolatesBetweenRanks_data()
    {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<double>("median");
        QTest::addColumn<double>("p99");
        QTest::addColumn<double>("max");
        QTest::newRow("empty") << std::vector<double>{} << 0.0 << 0.0 << 0.0;
        QTest::newRow("one") << std::vector<double>{7} << 7.0 << 7.0 << 7.0;
        QTest::newRow("even count, unsorted") << std::vector<double>{4, 1, 3, 2} << 2.5 << 3.97 << 4.0;
        std::vector<double> hundredOne;
        for (int i = 0; i <= 100; ++i)
            hundredOne.push_back(i);
        QTest::newRow("0..100") << hundredOne << 50.0 << 99.0 << 100.0;
    }
    void spreadInterpolatesBetweenRanks()
    {
        QFETCH(std::vector<double>, values);
        QFETCH(double, median);
        QFETCH(double, p99);
        QFETCH(double, max);
        const bench::Spread s = bench::spreadOf(values);
        QCOMPARE(s.median, median);
        QCOMPARE(s.p99, p99);
        QCOMPARE(s.max, max);
    }

    // Ticks exactly on the grid: the show lasts its 66.9 s to the nanosecond.
    void punctualShowMatchesThePlan()
    {
        const auto show = bench::analyse(run([](Nanos) { return Nanos{0}; }));
        QVERIFY(show.complete);
        QCOMPARE(show.stages.size(), std::size_t{4});
        QCOMPARE(show.measuredTotal, Nanos(milliseconds(66'900)));
        QCOMPARE(show.nominalTotal, Nanos(milliseconds(66'900)));
        QCOMPARE(show.stages[2].intervalMs.max, 50.0);
        for (const auto& stage : show.stages) {
            QCOMPARE(stage.errorPercent, 0.0);
            QCOMPARE(stage.drift, Nanos{0});
        }
        QCOMPARE(show.driftMsPerMinute, 0.0);
    }

    // Every tick 2 ms late: each stage ends 2 ms late, but a stage measured
    // from the previous one's last tick lasts exactly its plan, and nothing
    // accumulates. Only the first stage, timed from the click, is longer.
    void constantLatenessIsNotDrift()
    {
        const auto show = bench::analyse(run([](Nanos) { return Nanos(milliseconds(2)); }));
        QCOMPARE(ms(show.stages[0].measured), 16'502.0);
        for (std::size_t s = 1; s < show.stages.size(); ++s)
            QCOMPARE(show.stages[s].measured, show.stages[s].nominal);
        for (const auto& stage : show.stages)
            QCOMPARE(ms(stage.drift), 2.0);
        QVERIFY(std::abs(show.driftMsPerMinute) < 1e-9);
    }

    // A clock 0.1 % slow: 60 ms lost a minute, every stage 0.1 % long.
    void slowClockShowsAsDrift()
    {
        const auto show = bench::analyse(run([](Nanos due) { return due / 1000; }));
        QVERIFY(std::abs(show.driftMsPerMinute - 60.0) < 1e-6);
        for (const auto& stage : show.stages)
            QVERIFY(std::abs(stage.errorPercent - 0.1) < 1e-6);
        QVERIFY(std::abs(ms(show.stages[3].drift) - 66.9) < 1e-6);
    }

    // The short run stops inside the scan: only the ticks seen are planned for.
    void partialRunComparesOnlyTheTicksSeen()
    {
        const auto show = bench::analyse(run([](Nanos) { return Nanos{0}; }, 4, 5));
        QVERIFY(!show.complete);
        QCOMPARE(show.stages.size(), std::size_t{1});
        QVERIFY(!show.stages[0].finished);
        QCOMPARE(show.stages[0].ticks, 5);
        QCOMPARE(show.stages[0].nominal, Nanos(milliseconds(3'750)));
        QCOMPARE(show.stages[0].errorPercent, 0.0);
    }

    // A stage that handed over with ticks missing is still held to its
    // whole plan, so a stall shows as a long stage rather than a short plan.
    void stageWithMissingTicksKeepsItsPlan()
    {
        auto ticks = run([](Nanos) { return Nanos{0}; }, 2);
        // The scan's tenth tick stalled past the eleventh: one tick dropped,
        // and the scan's hand-over came one interval late.
        ticks.erase(ticks.begin() + 9);
        for (std::size_t i = 9; i < ticks.size(); ++i)
            ticks[i].at += milliseconds(750);
        const auto show = bench::analyse(ticks);
        QCOMPARE(show.stages[0].ticks, 21);
        QVERIFY(show.stages[0].finished);
        QCOMPARE(show.stages[0].nominal, Nanos(milliseconds(16'500)));
        QCOMPARE(ms(show.stages[0].drift), 750.0);
        QCOMPARE(show.stages[1].errorPercent, 0.0);
    }

    // Ticks outside every stage are left out of the stages' figures.
    void ticksOfNoStageAreIgnored()
    {
        auto ticks = run([](Nanos) { return Nanos{0}; }, 1);
        ticks.insert(ticks.begin() + 3, {.stage = -1, .at = milliseconds(2'300)});
        const auto show = bench::analyse(ticks);
        QCOMPARE(show.stages[0].intervalMs.max, 750.0);
        QCOMPARE(show.stages[0].ticks, 22);
    }
};

QTEST_APPLESS_MAIN(StagesTest)
#include "stages_test.moc"
