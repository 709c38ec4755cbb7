// The Qt window shows exactly what the model painted, at any scale, and
// passes the user's clicks, keys and closing back to it; the program then
// ends with status 0 and nothing runs after. Runs on the offscreen
// platform on virtual time, once at each of several desktop scales (CTest
// sets QT_SCALE_FACTOR).

#include "core/show.h"
#include "core/timeline.h"
#include "ui/qt/pictures.h"
#include "ui/qt/window.h"
#include "ui/virtual_clock.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QtTest>

#include <functional>

namespace {

namespace t = core::timeline;

struct Rig {
    Rig() { window.start(show.runner, frmSynlig::caption); }

    // What the screen holds for the window, in device pixels.
    QImage onScreen()
    {
        QCoreApplication::processEvents();
        return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    QPoint centreOf(const ui::Button& b) const
    {
        const ui::PixelRect r = ui::onWindow(b);
        return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2};
    }

    void click(const ui::Button& b) { QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf(b)); }
    void advance(int ms) { clock.advance(std::chrono::milliseconds(ms)); }
    frmSynlig& form() { return show.form; }

    ui::qt::Pictures pictures;
    ui::qt::Window window{pictures, ui::qt::Window::Clock::Virtual};
    std::uint32_t seed = 1;
    core::Show show{window, pictures, [this] { return seed++; }};
    ui::VirtualClock<ui::qt::Window> clock{window};
};

// Runs `action` inside the event loop and returns the loop's status, or -1
// if the program had not ended within five seconds.
int statusAfter(const std::function<void()>& action)
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    watchdog.start(5000);
    QTimer::singleShot(0, action);
    return QCoreApplication::exec();
}

} // namespace

class BindingTest : public QObject {
    Q_OBJECT

private slots:
    // The window is the model's size in logical pixels at every scale.
    void windowSize()
    {
        Rig rig;
        QCOMPARE(rig.window.size(), QSize(444, 263));
        QCOMPARE(rig.window.windowTitle(), QStringLiteral("Quorvel"));
        QCOMPARE(rig.window.minimumSize(), rig.window.maximumSize());
        // The icon comes once the first frame is out.
        QTRY_VERIFY(!rig.window.windowIcon().isNull());
    }

    // Tick by tick through the real window: after every kind of repaint the
    // screen holds the painter's frame, each model pixel a uniform block at a
    // whole scale and the sharp reduction at a fractional one.
    void showsWhatThePainterPainted_data()
    {
        QTest::addColumn<int>("ms"); // after "Börja"; -1 before it
        QTest::newRow("start") << -1;
        QTest::newRow("scan") << 12 * 750;
        QTest::newRow("installation") << t::scanEnd + 57 * 200;
        QTest::newRow("binary stream") << t::installationEnd + 77 * 50;
        QTest::newRow("deletion") << t::binaryEnd + 99 * 200;
        QTest::newRow("congratulation") << t::deletionEnd;
    }

    void showsWhatThePainterPainted()
    {
        QFETCH(int, ms);
        Rig rig;
        rig.onScreen();
        if (ms >= 0) {
            rig.click(rig.form().Command1(2));
            // Let each tick's partial repaint reach the screen.
            for (int at = 0; at < ms;) {
                const int step = std::min(ms - at, 50);
                rig.advance(step);
                at += step;
                QCoreApplication::processEvents();
            }
        }
        const QImage shown = rig.onScreen();
        const ui::Surface& model = rig.show.runner.surface();
        const qreal dpr = rig.window.devicePixelRatioF();
        const ui::scale::Ratio ratio = ui::scale::fromFactor(dpr);
        QCOMPARE(shown.size(), QSize(ui::scale::deviceLength(444, ratio), ui::scale::deviceLength(263, ratio)));
        if (ratio.den == 1) {
            const int k = ratio.num;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (shown.pixel(x, y) != model.at(x / k, y / k))
                        QFAIL(qPrintable(QStringLiteral("device pixel %1,%2 is not model pixel %3,%4 at scale %5")
                                             .arg(x).arg(y).arg(x / k).arg(y / k).arg(k)));
        } else {
            ui::Surface expected(shown.width(), shown.height());
            ui::scale::present(model, ratio, expected, expected.rect());
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (shown.pixel(x, y) != expected.at(x, y))
                        QFAIL(qPrintable(QStringLiteral("device pixel %1,%2 differs at scale %3").arg(x).arg(y).arg(dpr)));
        }
    }

    // Every way the show can end, through the real window: the program's
    // loop ends with status 0 and no tick runs after.
    void endings_data()
    {
        QTest::addColumn<int>("ms"); // of the show before the ending; -1 before "Börja"
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("how");
        QTest::newRow("Avbryt") << -1 << false << "click Avbryt";
        QTest::newRow("Tab to Avbryt, Space") << -1 << false << "Tab Space";
        QTest::newRow("close control, start") << -1 << false << "close";
        QTest::newRow("close control, scan") << 5'000 << false << "close";
        QTest::newRow("close control, installation") << t::scanEnd + 10'000 << false << "close";
        QTest::newRow("close control, binary stream") << t::installationEnd + 5'000 << false << "close";
        QTest::newRow("close control, deletion") << t::binaryEnd + 10'000 << false << "close";
        QTest::newRow("close control, congratulation") << t::deletionEnd << false << "close";
        QTest::newRow("Stäng") << t::deletionEnd << true << "click Stäng";
        QTest::newRow("X") << t::deletionEnd << true << "click X";
    }

    void endings()
    {
        QFETCH(int, ms);
        QFETCH(bool, ok);
        QFETCH(QString, how);
        Rig rig;
        frmSynlig& f = rig.form();
        if (ms >= 0) {
            rig.click(f.Command1(2));
            rig.advance(ms);
        }
        if (ok)
            rig.click(f.buttOK);
        QSignalSpy ended(&rig.window, &ui::qt::Window::ended);
        const int status = statusAfter([&] {
            if (how == "close")
                rig.window.close();
            else if (how == "Tab Space") {
                QTest::keyClick(&rig.window, Qt::Key_Tab);
                QTest::keyClick(&rig.window, Qt::Key_Space);
            } else
                rig.click(how.endsWith("Avbryt") ? f.Command1(1) : how.endsWith("Stäng") ? f.Command2 : f.Command3);
        });
        QCOMPARE(status, 0);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!rig.window.isVisible());
        QVERIFY(!rig.show.runner.nextDue());
        const ui::Surface last = rig.show.runner.surface();
        rig.advance(70'000);
        QVERIFY(rig.show.runner.surface() == last);
    }

    // Screen readers learn of the buttons by their captions, in Tab's order,
    // and which of them can be seen.
    void buttonsForScreenReaders()
    {
        Rig rig;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&rig.window);
        QVERIFY(window);
        QStringList names, seen;
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* b = window->child(i);
            QCOMPARE(b->role(), QAccessible::Button);
            names << b->text(QAccessible::Name);
            if (!b->state().invisible)
                seen << b->text(QAccessible::Name);
        }
        QCOMPARE(names, (QStringList{"Börja", "Avbryt", "OK", "Stäng", "Information >>", "X"}));
        QCOMPARE(seen, (QStringList{"Börja", "Avbryt"}));
        // Pressing through the interface clicks the button.
        const int status = statusAfter([&] { window->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); });
        QCOMPARE(status, 0);
    }
};

QTEST_MAIN(BindingTest)
#include "binding_test.moc"
