// When ticks are delivered: on a fixed grid however late each one is
// handled, made up after a short stall and started anew after a long one.

#include "ui/controls.h"
#include "ui/scheduler.h"
#include "ui/virtual_clock.h"

#include <QtTest>

#include <vector>

using namespace std::chrono;
using ui::Scheduler;

namespace {

struct Rig {
    ui::Timer timer{"t"};
    std::vector<milliseconds> ticks;
    Scheduler scheduler{[this](const ui::Timer&) {
        ticks.push_back(duration_cast<milliseconds>(scheduler.now()));
    }};

    explicit Rig(int interval)
    {
        timer.design({.interval = interval, .enabled = true});
        scheduler.timerChanged(timer);
    }
};

} // namespace

class SchedulerTest : public QObject {
    Q_OBJECT

private slots:
    // The real clock wakes a little late each time; the grid holds.
    void lateDeliveryDoesNotDrift()
    {
        Rig rig(50);
        for (int k = 1; k <= 200; ++k)
            rig.scheduler.advanceTo(milliseconds(50 * k + 7));
        QCOMPARE(rig.ticks.size(), std::size_t(200));
        QCOMPARE(rig.ticks.back(), milliseconds(10'000));
        QCOMPARE(*rig.scheduler.nextDue(), nanoseconds(milliseconds(10'050)));
    }

    // A stall of the machine a little longer than an interval is made up
    // at once, so the grid and the show's length hold; after a halt of
    // seconds the missed ticks are dropped and a new grid starts.
    void stalls_data()
    {
        QTest::addColumn<int>("stallMs");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("nextDueMs");
        QTest::newRow("93 ms, made up") << 143 << 2 << 150;
        QTest::newRow("950 ms, made up") << 1'000 << 20 << 1'050;
        QTest::newRow("5 s, a new grid") << 5'000 << 1 << 5'050;
    }

    void stalls()
    {
        QFETCH(int, stallMs);
        QFETCH(int, ticks);
        QFETCH(int, nextDueMs);
        Rig rig(50);
        rig.scheduler.advanceTo(milliseconds(stallMs));
        QCOMPARE(static_cast<int>(rig.ticks.size()), ticks);
        QCOMPARE(*rig.scheduler.nextDue(), nanoseconds(milliseconds(nextDueMs)));
    }

    // A timer enabled inside a tick counts from that tick's due time, so a
    // late hand-over does not delay the next stage.
    void handOverCountsFromTheTicksDueTime()
    {
        ui::Timer first{"first"};
        ui::Timer second{"second"};
        std::vector<std::pair<const ui::Timer*, milliseconds>> seen;
        Scheduler scheduler([&](const ui::Timer& t) {
            seen.emplace_back(&t, duration_cast<milliseconds>(scheduler.now()));
            if (&t == &first) {
                first.setEnabled(false);
                scheduler.timerChanged(first);
                second.setEnabled(true);
                scheduler.timerChanged(second);
            }
        });
        first.design({.interval = 750, .enabled = true});
        second.design({.interval = 200, .enabled = false});
        scheduler.timerChanged(first);
        scheduler.advanceTo(milliseconds(760)); // handled 10 ms late
        scheduler.advanceTo(milliseconds(951));
        QCOMPARE(seen.size(), std::size_t(2));
        QCOMPARE(seen[1].first, &second);
        QCOMPARE(seen[1].second, milliseconds(950));
    }

    void virtualClockFiresInOrder()
    {
        Rig fast(50);
        ui::VirtualClock clock(fast.scheduler);
        clock.advance(milliseconds(10'000));
        QCOMPARE(fast.ticks.size(), std::size_t(200));
        for (std::size_t k = 0; k < fast.ticks.size(); ++k)
            QCOMPARE(fast.ticks[k], milliseconds(50 * (k + 1)));
    }

    void stopSilencesEverything()
    {
        Rig rig(50);
        rig.scheduler.stop();
        rig.timer.setEnabled(true);
        rig.scheduler.timerChanged(rig.timer);
        rig.scheduler.advanceTo(seconds(10));
        QVERIFY(rig.ticks.empty());
        QVERIFY(!rig.scheduler.nextDue());
    }
};

QTEST_GUILESS_MAIN(SchedulerTest)
#include "scheduler_test.moc"
