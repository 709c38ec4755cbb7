// The whole show played on a virtual clock: what each tick and click
// changes, in what order, and that nothing runs after the end.

#include "screens/timeline.h"
#include "screens/binary.h"
#include "support/recorded.h"

#include <QtTest>

#include <algorithm>
#include <set>

using Log = std::vector<std::string>;

namespace {

// Stage lengths at the nominal intervals, from "Börja".
constexpr int scanMs = screens::timeline::scan.ms();
constexpr int installMs = screens::timeline::installation.ms();
constexpr int binaryMs = screens::timeline::binary.ms();
constexpr int deleteMs = screens::timeline::deletion.ms();

int shownLines(const frmSynlig& f)
{
    return static_cast<int>(std::count_if(f.Line1.begin(), f.Line1.end(), [](const ui::Line& l) { return l.visible(); }));
}

// The log of the next `ticks` ticks, one interval each.
Log nextTicks(Recorded& h, int ticks, int interval)
{
    h.log.clear();
    for (int i = 0; i < ticks; ++i)
        h.advance(interval);
    return h.log;
}

void begin(Recorded& h)
{
    h.click(h.form().Command1(2));
    h.log.clear();
}

} // namespace

class ShowTest : public QObject {
    Q_OBJECT

private slots:
    void avbrytEndsBeforeAnyTick()
    {
        Recorded h;
        h.click(h.form().Command1(1));
        QCOMPARE(h.log, Log{"end"});
        QVERIFY(h.form().ended());
        QVERIFY(!h.runner().nextDue());
        h.advance(100'000);
        QCOMPARE(h.log, Log{"end"});
    }

    void indexZeroChangesNothing()
    {
        Recorded h;
        h.form().Command1_Click(0);
        h.click(h.form().Command1(0)); // hidden, and disabled besides
        QCOMPARE(h.log, Log{});
        QVERIFY(h.form().boxInnan.visible());
    }

    void borjaStartsTheScan()
    {
        Recorded h;
        h.click(h.form().Command1(2));
        QCOMPARE(h.log, (Log{"hide boxInnan", "show boxFriSpace", "enable tmrSpace"}));
        // The strip stays empty until the first tick, 750 ms later.
        h.advance(749);
        QCOMPARE(shownLines(h.form()), 0);
        h.advance(1);
        QVERIFY(h.form().Line1(0).visible());
        // Once hidden, the start screen's buttons raise no click.
        h.log.clear();
        h.click(h.form().Command1(1));
        QCOMPARE(h.log, Log{});
    }

    void scanTicks_data()
    {
        QTest::addColumn<int>("tick");
        QTest::addColumn<Log>("operations");
        QTest::newRow("first shows Line1(0)") << 1 << Log{"show Line1(0)"};
        QTest::newRow("second shows Line1(1)") << 2 << Log{"show Line1(1)"};
        QTest::newRow("21st shows Line1(20)") << 21 << Log{"show Line1(20)"};
    }

    void scanTicks()
    {
        QFETCH(int, tick);
        QFETCH(Log, operations);
        Recorded h;
        begin(h);
        nextTicks(h, tick - 1, 750);
        QCOMPARE(nextTicks(h, 1, 750), operations);
        QCOMPARE(shownLines(h.form()), tick);
    }

    // A step of the installation or the deletion: the bars hidden, widened
    // and shown again, then the label rewritten; the installation counts
    // down, the deletion up.
    void barSteps_data()
    {
        QTest::addColumn<int>("at"); // the stage's start, after "Börja"
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<Log>("operations");
        const Log install{"hide Shape1(0)", "hide Shape1(1)", "width Shape1(0)", "width Shape1(1)",
                          "show Shape1(0)", "show Shape1(1)", "caption Label1(0)"};
        const Log deletion{"hide Shape2", "width Shape2", "show Shape2", "caption Label2"};
        const int deletionAt = scanMs + installMs + binaryMs;
        QTest::newRow("installation, n=1") << scanMs << 1 << QList<int>{27, 26} << "99 %" << install;
        QTest::newRow("installation, n=50") << scanMs << 50 << QList<int>{1380, 1335} << "50 %" << install;
        QTest::newRow("installation, n=100") << scanMs << 100 << QList<int>{2760, 2670} << "0 %" << install;
        QTest::newRow("deletion, n=1") << deletionAt << 1 << QList<int>{41} << "Deleting Windows: 1 %" << deletion;
        QTest::newRow("deletion, n=50") << deletionAt << 50 << QList<int>{2082} << "Deleting Windows: 50 %"
                                        << deletion;
        QTest::newRow("deletion, n=100") << deletionAt << 100 << QList<int>{4165} << "Deleting Windows: 100 %"
                                         << deletion;
    }

    void barSteps()
    {
        QFETCH(int, at);
        QFETCH(int, n);
        QFETCH(QList<int>, widths);
        QFETCH(QString, caption);
        QFETCH(Log, operations);
        Recorded h;
        begin(h);
        h.advance(at + (n - 1) * 200);
        QCOMPARE(nextTicks(h, 1, 200), operations);
        frmSynlig& f = h.form();
        const bool installation = widths.size() == 2;
        QCOMPARE(installation ? f.Shape1(0).bounds().width : f.Shape2.bounds().width, widths[0]);
        if (installation)
            QCOMPARE(f.Shape1(1).bounds().width, widths[1]);
        QCOMPARE(QString::fromStdString(installation ? f.Label1(0).caption() : f.Label2.caption()), caption);
    }

    void binaryStream()
    {
        Recorded h;
        begin(h);
        h.advance(scanMs + installMs);
        const std::string rowZero = h.form().labBin(0).caption();
        std::set<std::string> rowsHit;
        std::set<std::pair<std::int16_t, std::string>> pairs;
        for (int tick = 1; tick <= 199; ++tick) {
            const Log step = nextTicks(h, 1, 50);
            QCOMPARE(step.size(), std::size_t(1));
            const std::string& op = step.front();
            QVERIFY2(op.starts_with("caption labBin(") && op != "caption labBin(0)", op.c_str());
            rowsHit.insert(op);
            const std::int16_t row = static_cast<std::int16_t>(std::stoi(op.substr(15)));
            const auto& patterns = screens::binary::patterns;
            QVERIFY(std::find(patterns.begin(), patterns.end(), h.form().labBin(row).caption()) != patterns.end());
            pairs.emplace(row, h.form().labBin(row).caption());
        }
        QCOMPARE(h.form().labBin(0).caption(), rowZero);
        QCOMPARE(rowsHit.size(), std::size_t(11)); // every row from 1 to 11 churns
        QCOMPARE(h.form().binPatterns[5], std::string(screens::binary::patterns[5]));
        // Row and pattern are drawn apart, so over the stage most of the 66
        // pairs of row and pattern appear (about 61 in 199 ticks); taken from
        // one draw they would fall into a few and the churn would die down.
        QVERIFY2(pairs.size() >= 45, qPrintable(QString::number(pairs.size())));
    }

    void binaryReseedsEveryChangingTick()
    {
        // The same seeds give the same stream; one seed is drawn per change.
        Recorded a(7);
        Recorded b(7);
        for (Recorded* h : {&a, &b}) {
            begin(*h);
            h->advance(scanMs + installMs + binaryMs);
        }
        QCOMPARE(a.show.nextSeed, 7u + 199u);
        for (std::int16_t row = 0; row < 12; ++row)
            QCOMPARE(a.form().labBin(row).caption(), b.form().labBin(row).caption());
    }

    void randomPicks_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("pattern");
        QTest::newRow("zero") << 0.0f << 1 << 0;
        QTest::newRow("half") << 0.5f << 6 << 3;
        QTest::newRow("largest below one") << std::nextafter(1.0f, 0.0f) << 11 << 5;
    }

    void randomPicks()
    {
        QFETCH(float, r);
        QFETCH(int, row);
        QFETCH(int, pattern);
        QCOMPARE(screens::binary::pickRow(r), row);
        QCOMPARE(screens::binary::pickPattern(r), pattern);
    }

    // Each timed stage hands over on its last tick, in one handler call and
    // in its own order; the installation and the deletion beep first.
    void handOvers_data()
    {
        QTest::addColumn<int>("lastTickAt");
        QTest::addColumn<int>("interval");
        QTest::addColumn<Log>("operations");
        namespace t = screens::timeline;
        QTest::newRow("scan, 22nd tick") << t::scanEnd - 750 << 750
                                         << Log{"disable tmrSpace", "hide boxFriSpace", "show boxInstMac", "enable Timer1"};
        QTest::newRow("installation, 101st tick, a full interval after the 100th")
            << t::installationEnd - 200 << 200
            << Log{"beep", "show boxBin", "enable binTimer", "hide boxInstMac", "disable Timer1"};
        QTest::newRow("binary, 200th tick changes no row") << t::binaryEnd - 50 << 50
                                                         << Log{"hide boxBin", "show boxDelWin", "disable binTimer", "enable Timer2"};
        QTest::newRow("deletion, 101st tick") << t::deletionEnd - 200 << 200
                                              << Log{"beep", "hide boxDelWin", "show boxCongrat", "disable Timer2"};
    }

    void handOvers()
    {
        QFETCH(int, lastTickAt);
        QFETCH(int, interval);
        QFETCH(Log, operations);
        Recorded h;
        begin(h);
        h.advance(lastTickAt);
        QCOMPARE(nextTicks(h, 1, interval), operations);
        QVERIFY(h.enabledTimers() <= 1);
    }

    // The whole show on its own: the two beeps where the installation and
    // the deletion end, never two stage timers at once, and nothing left to
    // tick once the congratulation is up.
    void wholeShow()
    {
        Recorded h;
        std::vector<std::chrono::milliseconds> beeps;
        h.click(h.form().Command1(2));
        // Step a millisecond at a time so every beep is seen when it comes.
        int mostTimers = 0;
        for (int ms = 0; ms < 70'000 && !h.form().boxCongrat.visible(); ++ms) {
            const int before = h.beeps;
            h.advance(1);
            mostTimers = std::max(mostTimers, h.enabledTimers());
            if (h.beeps != before)
                beeps.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(h.show.clock.now()));
        }
        using std::chrono::milliseconds;
        QCOMPARE(beeps, (std::vector<milliseconds>{milliseconds(36'700), milliseconds(66'900)}));
        QCOMPARE(h.show.clock.now(), std::chrono::nanoseconds(milliseconds(66'900)));
        QCOMPARE(mostTimers, 1);
        QCOMPARE(h.enabledTimers(), 0);
        QVERIFY(!h.runner().nextDue());

        // The congratulation waits for "OK"; the fault box for "Stäng" or "X".
        h.log.clear();
        h.advance(60'000);
        QCOMPARE(h.log, Log{});
        h.click(h.form().Command1(0)); // "Information >>" is hidden here, and greyed: no click
        h.click(h.form().buttOK);
        QCOMPARE(h.log, (Log{"hide boxCongrat", "show boxForbAtg"}));
        h.log.clear();
        h.click(h.form().Command1(0));
        QCOMPARE(h.log, Log{});
        QCOMPARE(h.beeps, 2);
    }

    void faultButtonsEnd_data()
    {
        QTest::addColumn<bool>("viaX");
        QTest::newRow("Stäng") << false;
        QTest::newRow("X") << true;
    }

    void faultButtonsEnd()
    {
        QFETCH(bool, viaX);
        Recorded h;
        begin(h);
        h.advance(scanMs + installMs + binaryMs + deleteMs);
        h.click(h.form().buttOK);
        h.log.clear();
        h.click(viaX ? h.form().Command3 : h.form().Command2);
        QCOMPARE(h.log, Log{"end"});
        QVERIFY(h.show.ended);
        // Nothing answers after the end.
        h.click(viaX ? h.form().Command2 : h.form().Command3);
        QCOMPARE(h.log, Log{"end"});
    }

    // Only a button the user can reach raises a click, whatever its handler
    // would do: a disabled "Stäng" would otherwise end the show.
    void disabledButtonRaisesNoClick()
    {
        Recorded h;
        begin(h);
        h.advance(screens::timeline::deletionEnd);
        h.click(h.form().buttOK);
        h.form().Command2.design({.caption = "Stäng", .enabled = false});
        h.log.clear();
        h.click(h.form().Command2);
        QCOMPARE(h.log, Log{});
        QVERIFY(!h.form().ended());
    }
};

QTEST_GUILESS_MAIN(ShowTest)
#include "show_test.moc"
