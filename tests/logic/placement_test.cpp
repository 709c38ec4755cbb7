// Where the window goes: centred on the work area, its frame's top-left
// corner (the title bar and its close control) never off it.

#include "ui/placement.h"

#include <QtTest>

Q_DECLARE_METATYPE(ui::PixelRect)

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placeFrame_data()
    {
        QTest::addColumn<ui::PixelRect>("workArea");
        QTest::addColumn<QPoint>("expected");
        // The frame is the 444 x 263 client area in a 1-pixel border under
        // a 24-pixel title bar: 446 x 289.
        QTest::newRow("1024 x 768") << ui::PixelRect{0, 0, 1024, 768} << QPoint(289, 239);
        QTest::newRow("under a top panel") << ui::PixelRect{0, 32, 1024, 768} << QPoint(289, 255);
        QTest::newRow("second screen to the right") << ui::PixelRect{1920, 0, 3200, 1024} << QPoint(2337, 367);
        QTest::newRow("just wide enough") << ui::PixelRect{0, 0, 446, 289} << QPoint(0, 0);
        QTest::newRow("400 x 300: too narrow") << ui::PixelRect{0, 0, 400, 300} << QPoint(0, 5);
        QTest::newRow("too narrow, beside a left dock") << ui::PixelRect{64, 0, 464, 600} << QPoint(64, 155);
        QTest::newRow("320 x 200: too small both ways") << ui::PixelRect{0, 0, 320, 200} << QPoint(0, 0);
        QTest::newRow("too small, on a screen above and left") << ui::PixelRect{-400, -200, 0, 0} << QPoint(-400, -200);
    }

    void placeFrame()
    {
        QFETCH(ui::PixelRect, workArea);
        QFETCH(QPoint, expected);
        const ui::Position at = ui::placeFrame(workArea, 446, 289);
        QCOMPARE(QPoint(at.x, at.y), expected);
    }
};

QTEST_GUILESS_MAIN(PlacementTest)
#include "placement_test.moc"
