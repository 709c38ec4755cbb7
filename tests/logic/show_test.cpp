// The whole show played on a virtual clock: what each tick and click
// changes, in what order, and that nothing runs after the end.

#include "screens/timeline.h"
#include "screens/binary.h"
#include "support/recording_host.h"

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
Log nextTicks(RecordingHost& h, int ticks, int interval)
{
    h.log.clear();
    for (int i = 0; i < ticks; ++i)
        h.advance(interval);
    return h.log;
}

void begin(RecordingHost& h)
{
    h.click(h.form.Command1(2));
    h.log.clear();
}

} // namespace

class ShowTest : public QObject {
    Q_OBJECT

private slots:
    void startUp()
    {
        RecordingHost h;
        const frmSynlig& f = h.form;
        QCOMPARE(shownLines(f), 0);
        QVERIFY(f.boxInnan.visible());
        QVERIFY(f.boxFriSpace.visible());
        for (const ui::Panel* p : {&f.boxInstMac, &f.boxBin, &f.boxDelWin, &f.boxCongrat, &f.boxForbAtg})
            QVERIFY2(!p->visible(), p->name());
        QCOMPARE(h.enabledTimers(), 0);
        QCOMPARE(f.lineCount, std::int16_t(-1));
        QCOMPARE(f.installStep, std::uint8_t(0));
        QCOMPARE(f.binTicks, std::int16_t(0));
        QCOMPARE(f.deleteStep, std::uint8_t(0));
        for (const std::string& p : f.binPatterns)
            QVERIFY(p.empty());
        // Nothing moves until the user clicks.
        h.advance(100'000);
        QCOMPARE(h.ticks, 0);
    }

    void avbrytEndsBeforeAnyTick()
    {
        RecordingHost h;
        h.click(h.form.Command1(1));
        QCOMPARE(h.log, Log{"end"});
        QVERIFY(h.form.ended());
        h.advance(100'000);
        QCOMPARE(h.ticks, 0);
    }

    void indexZeroChangesNothing()
    {
        RecordingHost h;
        h.form.Command1_Click(0);
        h.click(h.form.Command1(0)); // hidden, and disabled besides
        QCOMPARE(h.log, Log{});
        QVERIFY(h.form.boxInnan.visible());
    }

    void borjaStartsTheScan()
    {
        RecordingHost h;
        h.click(h.form.Command1(2));
        QCOMPARE(h.log, (Log{"hide boxInnan", "show boxFriSpace", "enable tmrSpace"}));
        // The strip stays empty until the first tick, 750 ms later.
        h.advance(749);
        QCOMPARE(shownLines(h.form), 0);
        h.advance(1);
        QVERIFY(h.form.Line1(0).visible());
        // Once hidden, the start screen's buttons raise no click.
        h.log.clear();
        h.click(h.form.Command1(1));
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
        RecordingHost h;
        begin(h);
        nextTicks(h, tick - 1, 750);
        QCOMPARE(nextTicks(h, 1, 750), operations);
        QCOMPARE(shownLines(h.form), tick);
    }

    void installTicks_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("stripe");
        QTest::addColumn<QString>("caption");
        QTest::newRow("n=1") << 1 << 27 << 26 << "99 %";
        QTest::newRow("n=50") << 50 << 1380 << 1335 << "50 %";
        QTest::newRow("n=100") << 100 << 2760 << 2670 << "0 %";
    }

    void installTicks()
    {
        QFETCH(int, n);
        QFETCH(int, bar);
        QFETCH(int, stripe);
        QFETCH(QString, caption);
        RecordingHost h;
        begin(h);
        h.advance(scanMs + (n - 1) * 200);
        const Log step = nextTicks(h, 1, 200);
        QCOMPARE(step, (Log{"hide Shape1(0)", "hide Shape1(1)", "width Shape1(0)", "width Shape1(1)", "show Shape1(0)",
                            "show Shape1(1)", "caption Label1(0)"}));
        QCOMPARE(h.form.Shape1(0).bounds().width, bar);
        QCOMPARE(h.form.Shape1(1).bounds().width, stripe);
        QCOMPARE(QString::fromStdString(h.form.Label1(0).caption()), caption);
    }

    void binaryStream()
    {
        RecordingHost h;
        begin(h);
        h.advance(scanMs + installMs);
        const std::string rowZero = h.form.labBin(0).caption();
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
            QVERIFY(std::find(patterns.begin(), patterns.end(), h.form.labBin(row).caption()) != patterns.end());
            pairs.emplace(row, h.form.labBin(row).caption());
        }
        QCOMPARE(h.form.labBin(0).caption(), rowZero);
        QCOMPARE(rowsHit.size(), std::size_t(11)); // every row from 1 to 11 churns
        QCOMPARE(h.form.binPatterns[5], std::string(screens::binary::patterns[5]));
        // Row and pattern are drawn apart, so over the stage most of the 66
        // pairs of row and pattern appear (about 61 in 199 ticks); taken from
        // one draw they would fall into a few and the churn would die down.
        QVERIFY2(pairs.size() >= 45, qPrintable(QString::number(pairs.size())));
    }

    void binaryReseedsEveryChangingTick()
    {
        // The same seeds give the same stream; one seed is drawn per change.
        RecordingHost a(7);
        RecordingHost b(7);
        for (RecordingHost* h : {&a, &b}) {
            begin(*h);
            h->advance(scanMs + installMs + binaryMs);
        }
        QCOMPARE(a.nextSeed, 7u + 199u);
        for (std::int16_t row = 0; row < 12; ++row)
            QCOMPARE(a.form.labBin(row).caption(), b.form.labBin(row).caption());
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

    void unitRandomStaysBelowOne()
    {
        core::UnitRandom random;
        for (std::uint32_t seed = 0; seed < 2000; ++seed) {
            random.seed(seed);
            const float r = random.next();
            QVERIFY(r >= 0.0f && r < 1.0f);
        }
    }

    void deletionTicks_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("bar");
        QTest::addColumn<QString>("caption");
        QTest::newRow("n=1") << 1 << 41 << "Deleting Windows: 1 %";
        QTest::newRow("n=50") << 50 << 2082 << "Deleting Windows: 50 %";
        QTest::newRow("n=100") << 100 << 4165 << "Deleting Windows: 100 %";
    }

    void deletionTicks()
    {
        QFETCH(int, n);
        QFETCH(int, bar);
        QFETCH(QString, caption);
        RecordingHost h;
        begin(h);
        h.advance(scanMs + installMs + binaryMs + (n - 1) * 200);
        QCOMPARE(nextTicks(h, 1, 200), (Log{"hide Shape2", "width Shape2", "show Shape2", "caption Label2"}));
        QCOMPARE(h.form.Shape2.bounds().width, bar);
        QCOMPARE(QString::fromStdString(h.form.Label2.caption()), caption);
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
        RecordingHost h;
        begin(h);
        h.advance(lastTickAt);
        QCOMPARE(nextTicks(h, 1, interval), operations);
        QCOMPARE(h.mostEnabledTimers, 1);
    }

    void wholeShow()
    {
        RecordingHost h;
        std::vector<std::chrono::milliseconds> beeps;
        h.click(h.form.Command1(2));
        // Step a millisecond at a time so every beep is seen when it comes.
        for (int ms = 0; ms < 70'000 && !h.form.boxCongrat.visible(); ++ms) {
            const int before = h.beeps;
            h.advance(1);
            if (h.beeps != before)
                beeps.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(h.clock.now()));
        }
        using std::chrono::milliseconds;
        QCOMPARE(beeps, (std::vector<milliseconds>{milliseconds(36'700), milliseconds(66'900)}));
        QCOMPARE(h.clock.now(), std::chrono::nanoseconds(milliseconds(66'900)));
        QCOMPARE(h.mostEnabledTimers, 1);
        QCOMPARE(h.ticks, 22 + 101 + 200 + 101);
        QCOMPARE(h.enabledTimers(), 0);

        // The congratulation waits for "OK"; the fault box for "Stäng" or "X".
        h.advance(60'000);
        QCOMPARE(h.ticks, 22 + 101 + 200 + 101);
        h.log.clear();
        h.click(h.form.Command1(0)); // "Information >>" is greyed: no click
        h.click(h.form.buttOK);
        QCOMPARE(h.log, (Log{"hide boxCongrat", "show boxForbAtg"}));
        h.log.clear();
        h.click(h.form.Command1(0));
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
        RecordingHost h;
        begin(h);
        h.advance(scanMs + installMs + binaryMs + deleteMs);
        h.click(h.form.buttOK);
        h.log.clear();
        h.click(viaX ? h.form.Command3 : h.form.Command2);
        QCOMPARE(h.log, Log{"end"});
        // Nothing answers after the end.
        h.click(viaX ? h.form.Command2 : h.form.Command3);
        QCOMPARE(h.ends, 1);
    }

    // Only a button the user can reach raises a click, whatever its handler
    // would do: a disabled "Stäng" would otherwise end the show.
    void disabledButtonRaisesNoClick()
    {
        RecordingHost h;
        begin(h);
        h.advance(screens::timeline::deletionEnd);
        h.click(h.form.buttOK);
        h.form.Command2.design({.caption = "Stäng", .enabled = false});
        h.log.clear();
        h.click(h.form.Command2);
        QCOMPARE(h.log, Log{});
        QVERIFY(!h.form.ended());
    }
};

QTEST_GUILESS_MAIN(ShowTest)
#include "show_test.moc"
