// What a person sees at the key moments of the show, checked pixel by
// pixel in frames the model paints on its own: no widget, no window, no
// display.
//
// Coordinates are window pixels. A control covers the columns from
// floor(left / 15) to floor((left + width) / 15), exclusive; panels with
// the sunken edge shift their contents by two pixels.

#include "screens/timeline.h"
#include "support/painted.h"
#include "ui/picture_tables.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <optional>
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
    // of its title bar, so that picture and buttons read as one dialog;
    // "Information >>" is greyed, "Stäng" and "X" are not.
    void faultButtons_data()
    {
        QTest::addColumn<QRect>("button");
        QTest::addColumn<QColor>("around");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Stäng") << QRect(335, 134, 75, 23) << face << true;
        QTest::newRow("Information >>") << QRect(331, 163, 81, 23) << face << false;
        QTest::newRow("X") << QRect(404, 78, 14, 14) << titleBlue << true;
    }

    void faultButtons()
    {
        QFETCH(QRect, button);
        QFETCH(QColor, around);
        QFETCH(bool, enabled);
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
        const QRect inside = button.adjusted(4, 4, -4, -4);
        if (enabled) {
            QVERIFY(count(f, inside, black) > 4);
        } else {
            QCOMPARE(count(f, inside, black), 0);
            QVERIFY(count(f, inside, grey) > 20);
        }
    }

    // Every look a push button has, pixel for pixel round its edge and its
    // focus rectangle, against the classic desktop's rules written out here:
    // a raised two-ring bevel; the focused button is the default one, in a
    // black frame with its bevel a pixel further in; pushed, the default
    // button goes flat grey inside its frame; the dotted focus rectangle
    // (every other pixel inverted) only while the window is active.
    void buttonLooks_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("state");
        QTest::newRow("Avbryt, raised") << "Avbryt" << "raised";
        QTest::newRow("Börja, default") << "Börja" << "default";
        QTest::newRow("Börja, default, window inactive") << "Börja" << "inactive";
        QTest::newRow("Börja, default, pushed") << "Börja" << "pushed";
        QTest::newRow("Avbryt, clicked: default, pushed") << "Avbryt" << "pushed";
    }

    void buttonLooks()
    {
        QFETCH(QString, button);
        QFETCH(QString, state);
        Painted p;
        const ui::Button& b = button == "Börja" ? p.form().Command1(2) : p.form().Command1(1);
        if (state == "pushed")
            p.show.press(b);
        if (state == "inactive")
            p.show.show.runner.activated(false);
        const QRect r = toQRect(ui::onWindow(b));
        const bool isDefault = state != "raised";
        const QRgb face = 0xFFC0C0C0, white = 0xFFFFFFFF, lightGrey = 0xFFDFDFDF, darkGrey = 0xFF808080,
                   ink = 0xFF000000;
        // The expected colour of each pixel of the edge, or 0 where the caption may lie.
        QImage expected(r.size(), QImage::Format_RGB32);
        expected.fill(face);
        const auto ring = [&](int in, QRgb topLeft, QRgb bottomRight) {
            const QRect q = QRect(QPoint(0, 0), r.size()).adjusted(in, in, -in, -in);
            for (int x = q.left(); x <= q.right(); ++x) {
                expected.setPixel(x, q.top(), x == q.right() ? bottomRight : topLeft);
                expected.setPixel(x, q.bottom(), bottomRight);
            }
            for (int y = q.top(); y <= q.bottom(); ++y) {
                expected.setPixel(q.left(), y, y == q.bottom() ? bottomRight : topLeft);
                expected.setPixel(q.right(), y, bottomRight);
            }
        };
        const int in = isDefault ? 1 : 0;
        if (isDefault)
            ring(0, ink, ink);
        if (state == "pushed") {
            ring(1, darkGrey, darkGrey);
        } else {
            ring(in, white, ink);
            ring(in + 1, lightGrey, darkGrey);
        }
        const QRect focus = QRect(QPoint(0, 0), r.size()).adjusted(3 + in, 3 + in, -3 - in, -3 - in);
        const bool dots = isDefault && state != "inactive";
        const ui::Surface& f = p.frame();
        for (int y = 0; y < r.height(); ++y) {
            for (int x = 0; x < r.width(); ++x) {
                const bool onFocusLine = focus.contains(x, y) && (x == focus.left() || x == focus.right() ||
                                                                  y == focus.top() || y == focus.bottom());
                const bool onEdge = !QRect(QPoint(0, 0), r.size()).adjusted(2 + in, 2 + in, -2 - in, -2 - in).contains(x, y);
                const QRgb got = f.at(r.left() + x, r.top() + y);
                QRgb want = expected.pixel(x, y);
                if (onFocusLine) {
                    // Where it crosses the caption (a descender), the
                    // caption's ink shows, inverted or not.
                    if (got == ink || got == (ink ^ 0x00FFFFFF))
                        continue;
                    want = dots && ((r.left() + x + r.top() + y) % 2 == 0) ? (face ^ 0x00FFFFFF) : face;
                } else if (!onEdge) {
                    continue; // the caption's
                }
                if (got != want)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 of the button is %3, expected %4")
                                         .arg(x).arg(y).arg(got, 8, 16).arg(want, 8, 16)));
            }
        }
    }

    // The captions: pushed in, a button's caption moves a pixel right and
    // down; greyed, it is embossed, its white shadow a pixel right and down
    // of its grey ink.
    void buttonCaptions()
    {
        const auto inkOf = [](const ui::Surface& f, const QRect& area, QRgb colour) {
            QSet<QPair<int, int>> set;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (f.at(x, y) == colour)
                        set.insert({x - area.left(), y - area.top()});
            return set;
        };
        const auto shifted = [](const QSet<QPair<int, int>>& set, int d) {
            QSet<QPair<int, int>> out;
            for (const auto& [x, y] : set)
                out.insert({x + d, y + d});
            return out;
        };
        {
            // The window inactive, so that no focus rectangle crosses the ink.
            Painted p;
            p.show.show.runner.activated(false);
            const ui::Button& b = p.form().Command1(1);
            const QRect inside = toQRect(ui::onWindow(b)).adjusted(2, 2, -2, -2);
            const auto raised = inkOf(p.frame(), inside, 0xFF000000);
            p.show.press(b);
            const auto pushed = inkOf(p.frame(), inside, 0xFF000000);
            QVERIFY(raised.size() > 20);
            QCOMPARE(pushed, shifted(raised, 1));
        }
        {
            Painted p;
            p.show.playTo(t::deletionEnd);
            p.show.click(p.form().buttOK);
            const QRect inside = toQRect(ui::onWindow(p.form().Command1(0))).adjusted(3, 3, -3, -3);
            const auto grey = inkOf(p.frame(), inside, 0xFF808080);
            const auto white = inkOf(p.frame(), inside, 0xFFFFFFFF);
            QVERIFY(grey.size() > 20);
            QCOMPARE(white, shifted(grey, 1) - grey);
            QCOMPARE(inkOf(p.frame(), inside, 0xFF000000).size(), 0);
        }
    }

    // The classic frame the show draws round itself where no window manager
    // frames it: a dialog's raised edge and a pixel of face all round, an
    // 18-pixel title bar with the small icon, the caption in bold and the
    // close control, a pixel of face, then the client area, which holds
    // exactly the pixels the show has without a frame.
    void classicFrame_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("closePushed");
        QTest::addColumn<int>("ms"); // after "Börja"; -1 before it
        QTest::newRow("active, start") << true << false << -1;
        QTest::newRow("inactive, start") << false << false << -1;
        QTest::newRow("active, binary stream") << true << false << t::installationEnd + 40 * 50;
        QTest::newRow("active, close control held") << true << true << -1;
    }

    void classicFrame()
    {
        QFETCH(bool, active);
        QFETCH(bool, closePushed);
        QFETCH(int, ms);
        core::Headless framed(1, ui::Decoration::Classic);
        core::Headless bare(1);
        for (core::Headless* h : {&framed, &bare}) {
            if (ms >= 0)
                h->playTo(ms);
            h->show.runner.activated(active);
        }
        const ui::Surface& f = framed.frame();
        QCOMPARE(QSize(f.width(), f.height()), QSize(444 + 6, 263 + 3 + 18 + 1 + 3));
        const QRect client(3, 22, 444, 263);
        QCOMPARE(toQRect({framed.show.runner.clientOrigin().x, framed.show.runner.clientOrigin().y, 0, 0}).topLeft(),
                 client.topLeft());
        for (int y = 0; y < 263; ++y)
            for (int x = 0; x < 444; ++x)
                if (f.at(client.left() + x, client.top() + y) != bare.frame().at(x, y))
                    QFAIL(qPrintable(QStringLiteral("client pixel %1,%2 differs from the unframed show").arg(x).arg(y)));
        const QRect close(450 - 3 - 2 - 16, 3 + 2, 16, 14);
        if (closePushed)
            framed.show.runner.pointerDown({close.center().x() + 0.5, close.center().y() + 0.5},
                                           ui::MouseButton::Left, 0, framed.clock.now());

        const QRgb face = 0xFFC0C0C0, title = active ? 0xFF000080 : 0xFF808080,
                   caption = active ? 0xFFFFFFFF : 0xFFC0C0C0;
        // The edge: light grey and black outside, white and dark grey inside,
        // the bottom and right lines owning the corners; then face.
        const auto edgeColour = [&](int x, int y) -> std::optional<QRgb> {
            const int ring = std::min({x, y, 449 - x, 287 - y});
            const bool bottomRight = x == 449 - ring || y == 287 - ring;
            if (ring == 0)
                return bottomRight ? 0xFF000000 : 0xFFDFDFDF;
            if (ring == 1)
                return bottomRight ? 0xFF808080 : 0xFFFFFFFF;
            if (ring == 2 || (y == 21 && x >= 3 && x < 447))
                return face;
            return std::nullopt;
        };
        // The small icon as Qt reads it from its committed file.
        const QImage icon = QImage(QStringLiteral(QUORVEL_ART_DIR "/") +
                                   QString::fromLatin1(ui::pictures::of(ui::Picture::SmallIcon).file))
                                .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(16, 16));
        int captionInk = 0;
        for (int y = 0; y < 22; ++y) {
            for (int x = 0; x < 450; ++x) {
                const QRgb got = f.at(x, y);
                QRgb want = 0;
                if (const auto edge = edgeColour(x, y)) {
                    want = *edge;
                } else if (close.contains(x, y)) {
                    continue; // below
                } else if (QRect(4, 4, 16, 16).contains(x, y)) {
                    const QRgb p = icon.pixel(x - 4, y - 4);
                    want = qAlpha(p) >= 128 ? (p | 0xFF000000) : title;
                } else if (x >= 22 && x < close.left() - 2 && got == caption) {
                    ++captionInk;
                    continue;
                } else {
                    want = title;
                }
                if (got != want)
                    QFAIL(qPrintable(QStringLiteral("frame pixel %1,%2 is %3, expected %4")
                                         .arg(x).arg(y).arg(got, 8, 16).arg(want, 8, 16)));
            }
        }
        QVERIFY2(captionInk > 100, "no caption in the title bar");
        // The close control: a button's bevel, pushed in while held, and its
        // black cross of two-pixel strokes, a pixel right and down when pushed.
        const int shift = closePushed ? 1 : 0;
        QCOMPARE(QColor(f.at(close.left(), close.top())), QColor(closePushed ? 0xFF000000 : 0xFFFFFFFF));
        QCOMPARE(QColor(f.at(close.right(), close.bottom())), QColor(closePushed ? 0xFFFFFFFF : 0xFF000000));
        const QPoint crossAt = close.topLeft() + QPoint(4 + shift, 3 + shift);
        for (int row = 0; row < 7; ++row) {
            const int offset = row <= 3 ? row : 6 - row;
            for (int col = -1; col < 9; ++col) {
                const bool inked = (col >= offset && col < offset + 2) || (col >= 6 - offset && col < 8 - offset);
                QCOMPARE(f.at(crossAt.x() + col, crossAt.y() + row) == 0xFF000000, inked);
            }
        }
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
