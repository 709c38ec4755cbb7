// The window as the layout tables build it: every control placed once in a
// container, and what a hidden panel does to what it holds.

#include "support/recording_host.h"

#include <QtTest>

#include <set>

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
