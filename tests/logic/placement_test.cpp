// Where the window goes: centred on the work area, its frame's top-left
// corner (the title bar and its close control) never off it; and the scale
// it takes there: the screen's own where it fits, or a whole one below.

#include "ui/placement.h"
#include "ui/scale.h"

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

    void fittingScale_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QSize>("expected");
        // The room is the work area less a frame of the screen's scale.
        QTest::newRow("100 %, 1024 x 768") << 96 << QSize(1018, 745) << QSize(444, 263);
        QTest::newRow("150 % fits: sharp") << 144 << QSize(1016, 734) << QSize(666, 395);
        QTest::newRow("200 %, 1024 x 768") << 192 << QSize(1014, 722) << QSize(888, 526);
        QTest::newRow("300 %, 1024 x 768: 200 %") << 288 << QSize(1012, 700) << QSize(888, 526);
        QTest::newRow("300 %, 4K") << 288 << QSize(3828, 2020) << QSize(1332, 789);
        QTest::newRow("250 %, 1024 x 768: 200 %, not 225") << 240 << QSize(1013, 711) << QSize(888, 526);
        QTest::newRow("exactly 300 % of room") << 288 << QSize(1332, 789) << QSize(1332, 789);
        QTest::newRow("one pixel short of 300 %") << 288 << QSize(1332, 788) << QSize(888, 526);
        QTest::newRow("150 % too tall: 100 %") << 144 << QSize(1016, 394) << QSize(444, 263);
        QTest::newRow("too small for any: 100 %") << 192 << QSize(394, 294) << QSize(444, 263);
    }

    void fittingScale()
    {
        QFETCH(int, dpi);
        QFETCH(QSize, room);
        QFETCH(QSize, expected);
        const ui::scale::Ratio r = ui::scale::fitting(ui::scale::fromDpi(dpi), 444, 263, room.width(), room.height());
        QCOMPARE(QSize(ui::scale::deviceLength(444, r), ui::scale::deviceLength(263, r)), expected);
    }
};

QTEST_GUILESS_MAIN(PlacementTest)
#include "placement_test.moc"
