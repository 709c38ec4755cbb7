// The Windows program's time, on a virtual clock whose wake-ups come only
// on the system's timer interrupts: the whole show, ticked through the same
// runner and pacer as the program, with the alarm set as the program sets
// its waitable timer. A coarse wake-up may make a tick late by up to one
// interrupt period, never early, and the lateness never adds up: the show
// ends on time and beeps on the right ticks whatever the period.

#include "core/frmSynlig.h"
#include "screens/timeline.h"
#include "ui/pacer.h"
#include "ui/painter.h"
#include "ui/runner.h"
#include "platform/win32/due_time.h"

#include <QtTest>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;
using ui::Time;
namespace t = screens::timeline;

// A system timer that goes off on the first interrupt at or after the
// moment its relative due time runs out. Interrupts come every `period`
// from `phase` on.
class InterruptAlarm final : public ui::Alarm {
public:
    InterruptAlarm(Time period, Time phase) : period_(period), phase_(phase) {}

    Time now() const override { return now_; }

    void wakeAt(Time due) override
    {
        const Time runsOut = now_ + platform::win32::HundredNs(-platform::win32::relativeDueTime(due, now_));
        const auto interrupts = (runsOut - phase_ + period_ - Time(1)) / period_;
        pending_ = phase_ + interrupts * period_;
    }

    void cancel() override { pending_.reset(); }

    Time now_{};
    std::optional<Time> pending_;

private:
    Time period_;
    Time phase_;
};

// The window's events pass through, and each tick is noted with the time
// the clock read when it ran.
class Witness final : public ui::Events, public ui::Platform {
public:
    Witness(frmSynlig& form, const InterruptAlarm& clock) : form_(form), clock_(clock) {}

    void created() override { form_.created(); }
    void mouseDown(std::int16_t b, std::int16_t s, float x, float y) override { form_.mouseDown(b, s, x, y); }
    void click(const ui::Button& button) override { form_.click(button); }
    void tick(const ui::Timer& timer) override
    {
        ticks.push_back(clock_.now());
        form_.tick(timer);
    }
    void beep() override { beeps.push_back(clock_.now()); }
    void end() override {}

    std::vector<Time> ticks;
    std::vector<Time> beeps;

private:
    frmSynlig& form_;
    const InterruptAlarm& clock_;
};

constexpr Time ms(double milliseconds)
{
    return Time(static_cast<Time::rep>(milliseconds * 1'000'000));
}

// The due time of every tick of the show, from the stage table.
std::vector<Time> dueTimes(Time begin)
{
    std::vector<Time> due;
    Time stageStart = begin;
    for (const screens::Stage& stage : t::stages) {
        for (int k = 1; k <= stage.ticks(); ++k)
            due.push_back(stageStart + k * ms(stage.intervalMs));
        stageStart += ms(stage.ms());
    }
    return due;
}

std::string describe(Time time)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f ms", duration<double, std::milli>(time).count());
    return text;
}

// Plays the show as the Windows program does, with "Börja" clicked at
// `begin`, and says what is wrong, if anything.
std::vector<std::string> play(Time period, Time phase, Time begin)
{
    InterruptAlarm alarm(period, phase);
    std::uint32_t seed = 1;
    frmSynlig form([&] { return seed++; });
    Witness witness(form, alarm);
    ui::Runner runner(witness, form.clientArea(), witness);
    form.attach(runner.host());
    ui::Pacer pacer(runner, alarm);

    runner.start(alarm.now_);
    pacer.follow();
    alarm.now_ = begin;
    const ui::PixelRect b = ui::onWindow(form.Command1(2));
    const ui::Point middle{(b.x0 + b.x1) / 2.0, (b.y0 + b.y1) / 2.0};
    runner.pointerDown(middle, ui::MouseButton::Left, ui::modifier::none, alarm.now_);
    runner.pointerUp(middle, ui::MouseButton::Left, alarm.now_);
    pacer.follow();
    // The message loop: sleep until the alarm goes off, then wake.
    while (alarm.pending_ && alarm.now_ < begin + seconds(80)) {
        alarm.now_ = *alarm.pending_;
        alarm.pending_.reset();
        pacer.woken();
        pacer.follow();
    }

    std::vector<std::string> faults;
    const std::vector<Time> due = dueTimes(begin);
    if (witness.ticks.size() != due.size())
        faults.push_back(std::to_string(witness.ticks.size()) + " ticks, expected " + std::to_string(due.size()));
    for (std::size_t i = 0; i < std::min(due.size(), witness.ticks.size()); ++i) {
        const Time late = witness.ticks[i] - due[i];
        if (late < Time(0) || late > period) {
            faults.push_back("tick " + std::to_string(i + 1) + " ran " + describe(late) + " after its due time");
            break;
        }
    }
    if (!witness.ticks.empty()) {
        const Time last = witness.ticks.back() - begin - ms(t::deletionEnd);
        if (last < Time(0) || last > ms(16))
            faults.push_back("the last tick ran " + describe(last) + " after 66.9 s");
    }
    if (witness.beeps.size() != t::beeps.size()) {
        faults.push_back(std::to_string(witness.beeps.size()) + " beeps, expected 2");
    } else {
        for (std::size_t i = 0; i < t::beeps.size(); ++i) {
            const Time late = witness.beeps[i] - begin - ms(t::beeps[i]);
            if (late < Time(0) || late > period)
                faults.push_back("beep " + std::to_string(i + 1) + " came " + describe(late) + " after its tick's due time");
        }
    }
    if (!form.boxCongrat.shown())
        faults.push_back("the congratulation is not showing at the end");
    return faults;
}

} // namespace

Q_DECLARE_METATYPE(Time)

class WakeTest : public QObject {
    Q_OBJECT

private slots:
    void wholeShow_data()
    {
        QTest::addColumn<Time>("period");
        QTest::addColumn<Time>("phase");
        QTest::addColumn<Time>("begin"); // when "Börja" is clicked
        QTest::newRow("default timer period, Börja on an interrupt") << ms(15.625) << ms(0) << ms(1000);
        QTest::newRow("default timer period, Börja between interrupts") << ms(15.625) << ms(3.3) << ms(1007.1);
        QTest::newRow("1 ms timer period") << ms(1) << ms(0.37) << ms(1000.5);
        QTest::newRow("high-resolution timer") << Time(100) << Time(0) << ms(1234.5678);
    }

    void wholeShow()
    {
        QFETCH(Time, period);
        QFETCH(Time, phase);
        QFETCH(Time, begin);
        const std::vector<std::string> faults = play(period, phase, begin);
        for (const std::string& f : faults)
            qWarning("%s", f.c_str());
        QVERIFY(faults.empty());
    }

    // The waitable timer's due time: relative (negative), never before the
    // tick, and at once for a tick already due.
    void dueTime_data()
    {
        QTest::addColumn<Time>("wait");
        QTest::addColumn<long long>("expected");
        QTest::newRow("already due") << Time(-5) << -1LL;
        QTest::newRow("due now") << Time(0) << -1LL;
        QTest::newRow("one unit") << Time(100) << -1LL;
        QTest::newRow("a nanosecond over a unit") << Time(101) << -2LL;
        QTest::newRow("a scan interval") << ms(750) << -7'500'000LL;
    }

    void dueTime()
    {
        QFETCH(Time, wait);
        QFETCH(long long, expected);
        const Time now = seconds(3);
        QCOMPARE(static_cast<long long>(platform::win32::relativeDueTime(now + wait, now)), expected);
    }
};

QTEST_GUILESS_MAIN(WakeTest)
#include "wake_test.moc"
