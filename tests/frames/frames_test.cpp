// What a person sees at the key moments of the show, checked pixel by
// pixel in frames the model paints on its own: no widget, no window, no
// display.
//
// Coordinates are window pixels. A control covers the columns from
// floor(left / 15) to floor((left + width) / 15), exclusive; panels with
// the sunken edge shift their contents by two pixels.

#include "screens/timeline.h"
#include "support/painted.h"

#include <QDir>
#include <QtTest>

namespace {

namespace t = screens::timeline;

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor yellow(255, 255, 0);
const QColor red(255, 0, 0);
const QColor green(0, 255, 0);
const QColor blue(0, 0, 255);
const QColor face(0xC0, 0xC0, 0xC0);
const QColor light(0xDF, 0xDF, 0xDF);
const QColor grey(0x80, 0x80, 0x80);
const QColor titleBlue(0, 0, 0x80);

// Picture2's client area, where the disk map's line positions start.
constexpr QPoint strip(2 + 54 + 2, 2 + 104 + 2);

// The columns of `area` that hold a pixel of `colour`, as [first, last].
std::pair<int, int> inkColumns(const ui::Surface& s, const QRect& area, const QColor& colour)
{
    int first = -1, last = -1;
    for (int x = area.left(); x <= area.right(); ++x) {
        if (count(s, QRect(x, area.top(), 1, area.height()), colour) > 0) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    return {first, last};
}

} // namespace

class FramesTest : public QObject {
    Q_OBJECT

private slots:
    // The yellow words stand inside the black frame, above it in the stack,
    // each line centred in its label.
    void startScreenFrame()
    {
        Painted p;
        const ui::Surface& f = p.frame();
        const QRect frame(110, 75, 235, 148); // Shape3
        QCOMPARE(at(f, frame.left(), 150), yellow);
        QCOMPARE(at(f, frame.right(), 150), yellow);
        QCOMPARE(at(f, 200, frame.top()), yellow);
        QCOMPARE(at(f, 200, 80), black);
        QCOMPARE(at(f, 100, 150), face);
        const ui::PixelRect panel = ui::clientOnWindow(p.form().boxInnan);
        for (const std::int16_t line : {2, 1, 3, 9}) {
            // The label's own box, as laid out: these labels keep their size.
            const QRect label =
                toQRect(ui::translated(ui::toPixels(p.form().Label1(line).bounds()), panel.x0, panel.y0));
            QVERIFY(frame.contains(label));
            QVERIFY2(count(f, label, yellow) > 100, p.form().Label1(line).caption().c_str());
            const auto [first, last] = inkColumns(f, label, yellow);
            const int margins = (first - label.left()) - (label.right() - last);
            QVERIFY2(std::abs(margins) <= 2, p.form().Label1(line).caption().c_str());
        }
        const QRect between(frame.left() + 1, 106, frame.width() - 2, 14);
        QCOMPARE(count(f, between, yellow), 0);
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
        Painted p;
        p.show.click(p.form().Command1(2));
        const QPoint at20 = strip + QPoint(x, 20);
        QCOMPARE(at(p.frame(), at20.x(), at20.y()), white); // plain white until its tick
        p.show.advance((line + 1) * t::scan.intervalMs);
        QCOMPARE(at(p.frame(), at20.x(), at20.y()), colour);
    }

    // The blue lines begin above the strip and are cut at its top edge;
    // the second one ends above its bottom.
    void blueLinesClippedAtTheTop()
    {
        Painted p;
        p.show.playTo(21 * t::scan.intervalMs);
        const ui::Surface& f = p.frame();
        QCOMPARE(at(f, strip.x() + 120, strip.y()), blue);
        QCOMPARE(at(f, strip.x() + 120, strip.y() - 1), black); // the sunken edge
        QCOMPARE(at(f, strip.x() + 198, strip.y() + 33), blue);
        QCOMPARE(at(f, strip.x() + 198, strip.y() + 34), white);
    }

    // The window's own background shows around the binary box, and a row
    // wider than the box stops at its edge.
    void binaryBox()
    {
        Painted p;
        p.show.playTo(t::installationEnd + 10 * t::binary.intervalMs);
        const ui::Surface& f = p.frame();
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
            << t::scanEnd + 100 * 200 << QRect(QPoint(99, 144), QPoint(282, 153)) << QColor(0x80, 0x80, 0xFF);
        QTest::newRow("deletion, Shape2")
            << t::binaryEnd + 100 * 200 << QRect(QPoint(78, 138), QPoint(355, 157)) << QColor(0, 0, 0xC0);
    }

    void barsAtFullWidth()
    {
        QFETCH(int, ms);
        QFETCH(QRect, bar);
        QFETCH(QColor, fill);
        Painted p;
        p.show.playTo(ms);
        const ui::Surface& f = p.frame();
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
        Painted p;
        p.show.playTo(t::scanEnd + 100 * 200);
        const ui::Surface& f = p.frame();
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
    // rows of text, starting just after the line's last word, and whole,
    // though "99 %" is wider than the label's design box.
    void countdownEndsTheItemsLine()
    {
        Painted p;
        p.show.playTo(t::scanEnd + 1 * 200); // "99 %"
        const ui::Surface& f = p.frame();
        const QPoint picture(78, 72); // Mac(6)
        const QRect items(picture.x() + 100, picture.y() + 39, 150, 18);
        const QRect countdown(picture.x() + 252, picture.y() + 39, 40, 18);
        QVERIFY(count(f, items, black) > 50);
        QVERIFY(count(f, countdown, black) > 20);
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
        // The "%" reaches past the 18 pixels the label had before its first caption.
        QVERIFY(inkColumns(f, countdown, black).second >= picture.x() + 252 + 22);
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
        Painted p;
        p.show.playTo(t::deletionEnd);
        p.show.click(p.form().buttOK);
        const ui::Surface& f = p.frame();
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

    // "Information >>" is drawn greyed and embossed; "Stäng" and "X" are not.
    void faultButtons()
    {
        Painted p;
        p.show.playTo(t::deletionEnd);
        p.show.click(p.form().buttOK);
        const ui::Surface& f = p.frame();
        const QRect stang(335 + 3, 134 + 3, 75 - 6, 23 - 6);
        const QRect information(331 + 3, 163 + 3, 81 - 6, 23 - 6);
        QVERIFY(count(f, stang, black) > 20);
        QCOMPARE(count(f, information, black), 0);
        QVERIFY(count(f, information, grey) > 20);
        QVERIFY(count(f, information, white) > 20);
        QVERIFY(count(f, QRect(404 + 3, 78 + 3, 14 - 6, 14 - 6), black) > 4); // the bold "X"
    }

    // The classic bevel: white outside and light grey inside at the top and
    // left, black outside and dark grey inside at the bottom and right;
    // pushed in, the other way round. The focused button has a dotted frame.
    void buttonBevel_data()
    {
        QTest::addColumn<bool>("pushed");
        QTest::addColumn<QColor>("outerTopLeft");
        QTest::addColumn<QColor>("innerTopLeft");
        QTest::addColumn<QColor>("innerBottomRight");
        QTest::addColumn<QColor>("outerBottomRight");
        QTest::newRow("raised") << false << white << light << grey << black;
        QTest::newRow("pushed in") << true << black << grey << light << white;
    }

    void buttonBevel()
    {
        QFETCH(bool, pushed);
        QFETCH(QColor, outerTopLeft);
        QFETCH(QColor, innerTopLeft);
        QFETCH(QColor, innerBottomRight);
        QFETCH(QColor, outerBottomRight);
        Painted p;
        const ui::Button& avbryt = p.form().Command1(1);
        const QRect r = toQRect(ui::onWindow(avbryt));
        if (pushed)
            p.show.show.runner.pointerDown({r.center().x() + 0.5, r.center().y() + 0.5}, ui::MouseButton::Left, 0, {});
        const ui::Surface& f = p.frame();
        const int midX = r.center().x(), midY = r.center().y();
        QCOMPARE(at(f, midX, r.top()), outerTopLeft);
        QCOMPARE(at(f, r.left(), midY), outerTopLeft);
        QCOMPARE(at(f, midX, r.top() + 1), innerTopLeft);
        QCOMPARE(at(f, r.left() + 1, midY), innerTopLeft);
        QCOMPARE(at(f, midX, r.bottom() - 1), innerBottomRight);
        QCOMPARE(at(f, r.right() - 1, midY), innerBottomRight);
        QCOMPARE(at(f, midX, r.bottom()), outerBottomRight);
        QCOMPARE(at(f, r.right(), midY), outerBottomRight);
        // A click gives the focus: its dotted frame lies three pixels in.
        const QRect dots = r.adjusted(3, 3, -3, -3);
        const int dotted = count(f, QRect(dots.left(), dots.top(), dots.width(), 1), QColor(0x3F, 0x3F, 0x3F));
        QCOMPARE(dotted > 0, pushed);
    }

    // Each tick repaints only what it changed. After a stage of partial
    // repaints the window must equal a full fresh paint, or a repaint missed
    // something it changed (a bar's old edge, a longer caption, a row).
    void partialRepaintsLeaveNothingStale_data()
    {
        QTest::addColumn<int>("ms");
        QTest::newRow("scan") << t::scanEnd - t::scan.intervalMs;
        QTest::newRow("installation") << t::installationEnd - t::installation.intervalMs;
        QTest::newRow("binary stream") << t::binaryEnd - t::binary.intervalMs;
        QTest::newRow("deletion") << t::deletionEnd - t::deletion.intervalMs;
        QTest::newRow("congratulation") << t::deletionEnd;
    }

    void partialRepaintsLeaveNothingStale()
    {
        QFETCH(int, ms);
        Painted p;
        p.show.playTo(ms);
        const ui::Runner& runner = p.show.show.runner;
        ui::Surface fresh(p.frame().width(), p.frame().height());
        ui::paint(fresh, p.form().clientArea(), fresh.rect(), {runner.focused(), nullptr});
        QVERIFY(fresh == p.frame());
    }

    // The frames the program drew before its painter moved into the model,
    // kept as files: every pixel but the buttons' (whose bevel has since
    // gained its light inner line and the focus its dotted frame) is the same.
    // The installation's frames carry the installer's title bar as it has
    // been redrawn since, with real quotes.
    void sameAsBefore_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("ms"); // after "Börja"; -1 before it
        QTest::addColumn<bool>("ok");
        namespace t = screens::timeline;
        QTest::newRow("start") << "start.png" << -1 << false;
        QTest::newRow("scan, empty") << "scan-empty.png" << 0 << false;
        QTest::newRow("scan, first line") << "scan-1.png" << 750 << false;
        QTest::newRow("scan, every line") << "scan-21.png" << 21 * 750 << false;
        QTest::newRow("installation, before its first tick") << "install-0.png" << t::scanEnd << false;
        QTest::newRow("installation, 1") << "install-1.png" << t::scanEnd + 200 << false;
        QTest::newRow("installation, 60") << "install-60.png" << t::scanEnd + 60 * 200 << false;
        QTest::newRow("installation, 100") << "install-100.png" << t::scanEnd + 100 * 200 << false;
        QTest::newRow("binary, first") << "binary-0.png" << t::installationEnd << false;
        QTest::newRow("binary, 120") << "binary-120.png" << t::installationEnd + 120 * 50 << false;
        QTest::newRow("binary, 199") << "binary-199.png" << t::installationEnd + 199 * 50 << false;
        QTest::newRow("deletion, before its first tick") << "delete-0.png" << t::binaryEnd << false;
        QTest::newRow("deletion, 1") << "delete-1.png" << t::binaryEnd + 200 << false;
        QTest::newRow("deletion, 70") << "delete-70.png" << t::binaryEnd + 70 * 200 << false;
        QTest::newRow("deletion, 100") << "delete-100.png" << t::binaryEnd + 100 * 200 << false;
        QTest::newRow("congratulation") << "congratulation.png" << t::deletionEnd << false;
        QTest::newRow("fault") << "fault.png" << t::deletionEnd << true;
    }

    void sameAsBefore()
    {
        QFETCH(QString, file);
        QFETCH(int, ms);
        QFETCH(bool, ok);
        Painted p;
        if (ms >= 0)
            p.show.playTo(ms);
        if (ok)
            p.show.click(p.form().buttOK);
        const QImage before =
            QImage(QDir(QStringLiteral(QUORVEL_REFERENCE_FRAMES)).filePath(file)).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!before.isNull(), qPrintable(file));
        const ui::Surface& now = p.frame();
        QCOMPARE(before.size(), QSize(now.width(), now.height()));
        int differing = 0;
        for (int y = 0; y < now.height(); ++y) {
            for (int x = 0; x < now.width(); ++x) {
                bool onButton = false;
                for (const ui::Button* b : p.show.show.runner.buttons())
                    onButton = onButton || (b->shown() && toQRect(ui::onWindow(*b)).contains(x, y));
                if (!onButton && (before.pixel(x, y) | 0xFF000000u) != now.at(x, y))
                    ++differing;
            }
        }
        QCOMPARE(differing, 0);
    }
};

QTEST_GUILESS_MAIN(FramesTest)
#include "frames_test.moc"
