// What a person sees at the key moments of the show, checked pixel by
// pixel in frames rendered by the program's own widgets.
//
// Coordinates are window client pixels. A control covers the columns from
// floor(left / 15) to floor((left + width) / 15), exclusive; panels with
// the sunken edge shift their contents by two pixels.

#include "screens/binary.h"
#include "support/frame_rig.h"
#include "ui/qt/classic_look.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor yellow(255, 255, 0);
const QColor red(255, 0, 0);
const QColor green(0, 255, 0);
const QColor blue(0, 0, 255);
const QColor face(0xC0, 0xC0, 0xC0);
const QColor grey(0x80, 0x80, 0x80);
const QColor titleBlue(0, 0, 0x80);

QColor at(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

int count(const QImage& image, const QRect& area, const QColor& colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += at(image, x, y) == colour ? 1 : 0;
    return n;
}

// Picture2's client area, where the disk map's line positions start.
constexpr QPoint strip(2 + 54 + 2, 2 + 104 + 2);

} // namespace

class FramesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::qt::applyClassicLook(*qApp); }

    void windowIsTheClientArea()
    {
        FrameRig rig;
        QCOMPARE(rig.window.size(), QSize(444, 263));
        QCOMPARE(rig.window.windowTitle(), QStringLiteral("Quorvel"));
        QCOMPARE(rig.window.minimumSize(), rig.window.maximumSize());
        // The icon comes with the first frame.
        QTRY_VERIFY(!rig.window.windowIcon().isNull());
    }

    // The yellow words stand inside the black frame, above it in the stack.
    void startScreenFrame()
    {
        FrameRig rig;
        const QImage f = rig.frame();
        const QRect frame(110, 75, 235, 148); // Shape3
        QCOMPARE(at(f, frame.left(), 150), yellow);
        QCOMPARE(at(f, frame.right(), 150), yellow);
        QCOMPARE(at(f, 200, frame.top()), yellow);
        QCOMPARE(at(f, 200, 80), black);
        QCOMPARE(at(f, 100, 150), face);
        // Each line of words: its yellow pixels, all inside the frame.
        for (int top : {92, 121, 151, 183}) {
            const QRect line(frame.left() + 1, top, frame.width() - 2, 13);
            QVERIFY2(count(f, line, yellow) > 100, qPrintable(QString::number(top)));
        }
        const QRect between(frame.left() + 1, 106, frame.width() - 2, 14);
        QCOMPARE(count(f, between, yellow), 0);
    }

    void startButtonsInsideTheWindow()
    {
        FrameRig rig;
        for (std::int16_t i : {1, 2}) {
            const QPushButton* b = rig.window.buttonFor(rig.form.Command1(i));
            const QRect r(b->mapTo(&rig.window, QPoint(0, 0)), b->size());
            QVERIFY2(rig.window.rect().contains(r), qPrintable(b->text()));
            QVERIFY(b->isVisible());
        }
    }

    void diskMapAfterTheScan_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("x");
        QTest::addColumn<QColor>("colour");
        // x is the line's centre column in the strip: floor(X / 15).
        QTest::newRow("Line1(0)") << 0 << 3 << red;
        QTest::newRow("Line1(3)") << 3 << 33 << green;
        QTest::newRow("Line1(4)") << 4 << 53 << red;
        QTest::newRow("Line1(10)") << 10 << 120 << blue;
        QTest::newRow("Line1(14)") << 14 << 198 << blue;
        QTest::newRow("Line1(17)") << 17 << 246 << red;
        QTest::newRow("Line1(20)") << 20 << 320 << green;
    }

    void diskMapAfterTheScan()
    {
        QFETCH(int, line);
        QFETCH(int, x);
        QFETCH(QColor, colour);
        FrameRig rig;
        rig.click(rig.form.Command1(2));
        const QPoint p = strip + QPoint(x, 20);
        QCOMPARE(at(rig.frame(), p.x(), p.y()), white); // plain white until its tick
        rig.advance((line + 1) * 750);
        QCOMPARE(at(rig.frame(), p.x(), p.y()), colour);
    }

    // The blue lines begin above the strip and are cut at its top edge;
    // the second one ends above its bottom.
    void blueLinesClippedAtTheTop()
    {
        FrameRig rig;
        rig.playTo(21 * 750);
        const QImage f = rig.frame();
        QCOMPARE(at(f, strip.x() + 120, strip.y()), blue);
        QCOMPARE(at(f, strip.x() + 120, strip.y() - 1), black); // the sunken edge
        QCOMPARE(at(f, strip.x() + 198, strip.y() + 33), blue);
        QCOMPARE(at(f, strip.x() + 198, strip.y() + 34), white);
    }

    // The window's own background shows around the binary box, and a row
    // wider than the box stops at its edge.
    void binaryBox()
    {
        FrameRig rig;
        rig.playTo(stage_end::install + 10 * 50);
        const QImage f = rig.frame();
        const QRect box(63, 50, 323, 167);
        QCOMPARE(at(f, 30, 30), white);
        QCOMPARE(at(f, 420, 240), white);
        QCOMPARE(at(f, box.left() + 10, box.top() + 10), black);
        const int row6 = box.top() + 2 + 80;
        QVERIFY(count(f, QRect(box.right() - 12, row6, 8, 13), white) > 0);
        QCOMPARE(count(f, QRect(box.right() + 1, row6, 30, 13), white), 30 * 13);
    }

    // At n = 100 each bar spans its picture's progress bar: a black edge all
    // round the fill, ending on the picture's bar end (the installation's
    // right edge lies on the picture's own outline at x = 78 + 204).
    void barsAtFullWidth_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QRect>("bar");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("installation, Shape1(0)")
            << stage_end::scan + 100 * 200 << QRect(QPoint(99, 144), QPoint(282, 153)) << QColor(0x80, 0x80, 0xFF);
        QTest::newRow("deletion, Shape2")
            << stage_end::binary + 100 * 200 << QRect(QPoint(78, 138), QPoint(355, 157)) << QColor(0, 0, 0xC0);
    }

    void barsAtFullWidth()
    {
        QFETCH(int, ms);
        QFETCH(QRect, bar);
        QFETCH(QColor, fill);
        FrameRig rig;
        rig.playTo(ms);
        const QImage f = rig.frame();
        const int y = bar.top() + 1;
        QCOMPARE(at(f, bar.left(), y), black);
        QCOMPARE(at(f, bar.right(), y), black);
        QCOMPARE(at(f, bar.center().x(), bar.top()), black);
        QCOMPARE(at(f, bar.center().x(), bar.bottom()), black);
        QCOMPARE(at(f, bar.left() + 1, y), fill);
        QCOMPARE(at(f, bar.right() - 1, bar.bottom() - 1), fill);
        QVERIFY(at(f, bar.right() + 1, y) != fill);
    }

    // The installation's stripe lies along the bar's middle: pale blue edge,
    // white core.
    void installationStripe()
    {
        FrameRig rig;
        rig.playTo(stage_end::scan + 100 * 200);
        const QImage f = rig.frame();
        const QColor paleBlue(0xC0, 0xC0, 0xFF);
        QCOMPARE(at(f, 150, 146), paleBlue);
        QCOMPARE(at(f, 150, 148), white);
        QCOMPARE(at(f, 150, 150), paleBlue);
        // Its right end, at 1495 + 2670 twips: the core, the edge, then the bar.
        QCOMPARE(at(f, 274, 148), white);
        QCOMPARE(at(f, 276, 148), paleBlue);
        QCOMPARE(at(f, 277, 148), QColor(0x80, 0x80, 0xFF));
    }

    // The countdown stands at the end of the picture's items line: the same
    // rows of text, starting just after the line's last word.
    void countdownEndsTheItemsLine()
    {
        FrameRig rig;
        rig.playTo(stage_end::scan + 1 * 200); // "99 %"
        const QImage f = rig.frame();
        const QPoint picture(78, 72); // Mac(6)
        const QRect items(picture.x() + 100, picture.y() + 39, 150, 18);
        const QRect countdown(picture.x() + 252, picture.y() + 39, 40, 18);
        QVERIFY(count(f, items, black) > 50);
        QVERIFY(count(f, countdown, black) > 20);
        // The two share their text rows: ink on the same first and last row.
        const auto inkRows = [&](const QRect& area) {
            int first = -1;
            int last = -1;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                if (count(f, QRect(area.left(), y, area.width(), 1), black) > 0) {
                    first = first < 0 ? y : first;
                    last = y;
                }
            }
            return std::make_pair(first, last);
        };
        QCOMPARE(inkRows(countdown), inkRows(items));
        // A gap of a few pixels parts the last word from the count.
        QCOMPARE(count(f, QRect(picture.x() + 246, picture.y() + 39, 5, 18), black), 0);
    }

    // The fault box's real buttons lie on its empty grey part and on the end
    // of its title bar, so that picture and buttons read as one dialog.
    void faultButtonsSitOnThePicture_data()
    {
        QTest::addColumn<QRect>("button");
        QTest::addColumn<QColor>("around");
        QTest::newRow("Stäng") << QRect(335, 134, 75, 23) << face;
        QTest::newRow("Information >>") << QRect(331, 163, 81, 23) << face;
        QTest::newRow("X") << QRect(404, 78, 14, 14) << titleBlue;
    }

    void faultButtonsSitOnThePicture()
    {
        QFETCH(QRect, button);
        QFETCH(QColor, around);
        FrameRig rig;
        rig.playTo(stage_end::deletion);
        rig.click(rig.form.buttOK);
        const QImage f = rig.frame();
        const QRect ring = button.adjusted(-2, -2, 2, 2);
        for (int x = ring.left(); x <= ring.right(); ++x) {
            QCOMPARE(at(f, x, ring.top()), around);
            QCOMPARE(at(f, x, ring.bottom()), around);
        }
        for (int y = ring.top(); y <= ring.bottom(); ++y) {
            QCOMPARE(at(f, ring.left(), y), around);
            QCOMPARE(at(f, ring.right(), y), around);
        }
    }

    // Each tick repaints only part of the window. What is on the screen
    // after those partial repaints must equal a full fresh paint, or a
    // repaint missed something it changed (a bar's old edge, a longer
    // caption, a row of digits).
    void partialRepaintsLeaveNothingStale_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("step");
        QTest::newRow("scan") << 21 * 750 << 750;
        QTest::newRow("installation") << stage_end::scan + 100 * 200 << 200;
        QTest::newRow("binary stream") << stage_end::install + 199 * 50 << 50;
        QTest::newRow("deletion") << stage_end::binary + 100 * 200 << 200;
    }

    void partialRepaintsLeaveNothingStale()
    {
        QFETCH(int, ms);
        QFETCH(int, step);
        FrameRig rig;
        rig.click(rig.form.Command1(2));
        const auto onScreen = [&] {
            QCoreApplication::processEvents();
            return rig.window.screen()->grabWindow(rig.window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        onScreen();
        // Step tick by tick up to the last tick of the stage, letting each
        // partial repaint reach the screen.
        int elapsed = 0;
        while (elapsed + step <= ms) {
            rig.advance(step);
            elapsed += step;
            if (elapsed > ms - 30 * step)
                onScreen();
        }
        QCOMPARE(onScreen(), rig.frame().convertToFormat(QImage::Format_RGB32));
    }

    // "Information >>" is drawn greyed; "Stäng" and "X" are not.
    void faultButtons()
    {
        FrameRig rig;
        rig.playTo(stage_end::deletion);
        rig.click(rig.form.buttOK);
        const QImage f = rig.frame();
        const QRect stang(335 + 3, 134 + 3, 75 - 6, 23 - 6);
        const QRect information(331 + 3, 163 + 3, 81 - 6, 23 - 6);
        QVERIFY(count(f, stang, black) > 20);
        QCOMPARE(count(f, information, black), 0);
        QVERIFY(count(f, information, grey) > 20);
        QVERIFY(!rig.window.buttonFor(rig.form.Command1(0))->isEnabled());
        QVERIFY(count(f, QRect(404 + 3, 78 + 3, 14 - 6, 14 - 6), black) > 4); // the bold "X"
    }
};

QTEST_MAIN(FramesTest)
#include "frames_test.moc"
