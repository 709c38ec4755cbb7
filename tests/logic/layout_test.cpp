// The window as the layout tables build it: every control placed once, on
// the right panel, in the right stacking order, with its design.

#include "screens/binary.h"
#include "support/recording_host.h"

#include <QtTest>

#include <set>

namespace {

std::vector<std::string> names(const ui::Panel& panel)
{
    std::vector<std::string> out;
    for (const ui::Control* c : panel.children())
        out.push_back(c->displayName());
    return out;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlPlacedOnce()
    {
        RecordingHost h;
        std::set<std::string> seen;
        for (const ui::Control* c : h.form.controls()) {
            QVERIFY2(seen.insert(c->displayName()).second, c->displayName().c_str());
            QVERIFY2(c->container(), c->displayName().c_str());
        }
        // 8 panels, 4 timers, 6 buttons, 23 labels, 10 shapes, 21 lines and 7 images.
        QCOMPARE(seen.size(), std::size_t(8 + 4 + 6 + 23 + 10 + 21 + 7));
    }

    void windowStacking()
    {
        RecordingHost h;
        QCOMPARE(names(h.form.clientArea()),
                 (std::vector<std::string>{"boxInnan", "boxDelWin", "boxInstMac", "boxCongrat", "boxForbAtg",
                                           "boxFriSpace", "boxBin"}));
    }

    void membersOfOneArrayOnDifferentPanels_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("panel");
        QTest::newRow("Command1(0)") << "Command1(0)" << "boxForbAtg";
        QTest::newRow("Command1(2)") << "Command1(2)" << "boxInnan";
        QTest::newRow("Label1(0)") << "Label1(0)" << "boxInstMac";
        QTest::newRow("Label1(8)") << "Label1(8)" << "boxFriSpace";
        QTest::newRow("Shape1(2)") << "Shape1(2)" << "boxDelWin";
        QTest::newRow("Line1(20)") << "Line1(20)" << "Picture2";
        QTest::newRow("Picture2") << "Picture2" << "boxFriSpace";
        QTest::newRow("MacSpin(1)") << "MacSpin(1)" << "boxCongrat";
    }

    void membersOfOneArrayOnDifferentPanels()
    {
        QFETCH(QString, control);
        QFETCH(QString, panel);
        RecordingHost h;
        for (const ui::Control* c : h.form.controls()) {
            if (QString::fromStdString(c->displayName()) == control) {
                QCOMPARE(QString::fromUtf8(c->container()->name()), panel);
                return;
            }
        }
        QFAIL("control not found");
    }

    // A hidden panel hides all it holds; showing it again shows each child
    // whose own flag is set.
    void hiddenPanelHidesItsControls()
    {
        RecordingHost h;
        frmSynlig& f = h.form;
        QVERIFY(f.Shape1(11).visible());
        QVERIFY(f.Shape1(11).shown());
        f.boxFriSpace.setVisible(false);
        QVERIFY(!f.Shape1(11).shown());
        QVERIFY(!f.Line1(0).shown());
        f.boxFriSpace.setVisible(true);
        QVERIFY(f.Shape1(11).shown());
        QVERIFY(!f.Line1(0).shown()); // its own flag is still clear
    }

    // Three captions of the binary box break the pattern of 53 digits.
    void binaryRows()
    {
        RecordingHost h;
        QCOMPARE(h.form.labBin(6).caption().size(), std::size_t(85));
        QCOMPARE(h.form.labBin(8).caption().size(), std::size_t(51));
        QCOMPARE(h.form.labBin(3).bounds().left, 15);
        QCOMPARE(h.form.labBin(8).bounds().top, 1605);
        for (std::int16_t row : {0, 1, 2, 4, 5, 7, 9, 10, 11})
            QCOMPARE(h.form.labBin(row).caption().size(), std::size_t(53));
        // Patterns 0 and 5 are in no row at first.
        for (std::int16_t row = 0; row < 12; ++row) {
            QVERIFY(h.form.labBin(row).caption() != screens::binary::patterns[0]);
            QVERIFY(h.form.labBin(row).caption() != screens::binary::patterns[5]);
        }
    }

    void pixelEdges_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixel");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("14") << 14 << 0;
        QTest::newRow("15") << 15 << 1;
        QTest::newRow("5345") << 5345 << 356;
        QTest::newRow("-15") << -15 << -1;
        QTest::newRow("-60") << -60 << -4;
        QTest::newRow("-1") << -1 << -1;
    }

    void pixelEdges()
    {
        QFETCH(int, twips);
        QFETCH(int, pixel);
        QCOMPARE(ui::pixelEdge(twips), pixel);
    }
};

QTEST_GUILESS_MAIN(LayoutTest)
#include "layout_test.moc"
