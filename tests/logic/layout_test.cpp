// The window as the layout tables build it: every control placed once in a
// container, and what a hidden panel does to what it holds.

#include "support/recorded.h"

#include <QtTest>

#include <set>

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Every control of the window stands in exactly one row of the layout
    // tables: placed once, in a container. A control left out of the tables
    // would have none and never show.
    void everyControlPlacedOnce()
    {
        Recorded h;
        frmSynlig& f = h.form();
        std::set<std::string> placed;
        for (const ui::Control* c : f.controls())
            QVERIFY2(placed.insert(c->displayName()).second, c->displayName().c_str());
        std::vector<const ui::Control*> members = {
            &f.boxInnan, &f.Shape3, &f.boxFriSpace, &f.Picture2, &f.tmrSpace, &f.Image4, &f.boxInstMac, &f.Timer1,
            &f.boxBin, &f.binTimer, &f.boxDelWin, &f.Timer2, &f.Shape2, &f.Label2, &f.boxCongrat, &f.buttOK,
            &f.Image3, &f.boxForbAtg, &f.Command2, &f.Command3, &f.Image1};
        const auto add = [&](const auto& array) {
            for (const auto& m : array)
                members.push_back(&m);
        };
        add(f.Command1), add(f.Label1), add(f.MacSpin), add(f.Shape1), add(f.Line1), add(f.Mac), add(f.labBin);
        for (const ui::Control* c : members) {
            QVERIFY2(c->container(), c->displayName().c_str());
            QVERIFY2(placed.count(c->displayName()), c->displayName().c_str());
        }
        QCOMPARE(placed.size(), members.size());
    }

    // A hidden panel hides all it holds; showing it again shows each child
    // whose own flag is set.
    void hiddenPanelHidesItsControls()
    {
        Recorded h;
        frmSynlig& f = h.form();
        QVERIFY(f.Shape1(11).visible());
        QVERIFY(f.Shape1(11).shown());
        f.boxFriSpace.setVisible(false);
        QVERIFY(!f.Shape1(11).shown());
        QVERIFY(!f.Line1(0).shown());
        f.boxFriSpace.setVisible(true);
        QVERIFY(f.Shape1(11).shown());
        QVERIFY(!f.Line1(0).shown()); // its own flag is still clear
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
