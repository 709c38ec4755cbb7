// The Qt window shows exactly what the model painted, at any scale, and
// passes the user's clicks, keys and closing back to it; the program then
// ends with status 0 and nothing runs after. Runs on the offscreen
// platform on virtual time, once at each of several desktop scales (CTest
// sets QT_SCALE_FACTOR).

#include "core/headless.h"
#include "core/show.h"
#include "screens/timeline.h"
#include "platform/qt/termination.h"
#include "platform/qt/title_bar.h"
#include "platform/qt/window.h"
#include "ui/picture_tables.h"
#include "ui/virtual_clock.h"

#include <QAccessible>
#include <QApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QtTest>

#include <csignal>
#include <functional>

namespace {

namespace t = screens::timeline;

struct Rig {
    // Wired as the program wires them: a polite termination closes the
    // window.
    explicit Rig(platform::qt::Window::Frame frame = platform::qt::Window::Frame::ForPlatform)
        : window(platform::qt::Window::Clock::Virtual, frame)
    {
        termination.onRequest(window, [this] { window.close(); });
        window.start(show.runner, frmSynlig::caption);
    }

    // What the screen holds for the window, in device pixels, once the
    // display has shown it: its first paint answers the display's expose.
    QImage onScreen()
    {
        if (!QTest::qWaitForWindowExposed(&window))
            return {};
        QCoreApplication::processEvents();
        return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    QPoint centreOf(const ui::Button& b) const
    {
        const ui::PixelRect r = ui::onWindow(b);
        return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2 + window.showTop()};
    }

    void click(const ui::Button& b) { QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf(b)); }
    void advance(int ms) { clock.advance(std::chrono::milliseconds(ms)); }
    frmSynlig& form() { return show.form; }

    platform::qt::Window window;
    std::uint32_t seed = 1;
    core::Show show{window, [this] { return seed++; }};
    ui::VirtualClock<platform::qt::Window> clock{window};
    platform::qt::Termination termination;
};

// What the show is doing: its visible screens and running timers.
QString screenOf(const frmSynlig& f)
{
    QStringList on;
    for (const ui::Panel* p : {&f.boxInnan, &f.boxFriSpace, &f.boxInstMac, &f.boxBin, &f.boxDelWin, &f.boxCongrat,
                               &f.boxForbAtg})
        if (p->shown())
            on << QString::fromStdString(p->displayName());
    for (const ui::Timer* t : f.timers())
        if (t->enabled())
            on << QString::fromStdString(t->displayName());
    return on.join(' ');
}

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

// The show is over for good: the loop ended with status 0, once, the window
// is gone, and nothing ticks after, however long.
void endedForGood(Rig& rig, int status, const QSignalSpy& ended)
{
    QCOMPARE(status, 0);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!rig.window.isVisible());
    QVERIFY(!rig.show.runner.nextDue());
    const ui::Surface last = rig.show.runner.surface();
    rig.advance(70'000);
    QVERIFY(rig.show.runner.surface() == last);
}

} // namespace

Q_DECLARE_METATYPE(platform::qt::Window::Frame)

class BindingTest : public QObject {
    Q_OBJECT

private slots:
    // The signals as a terminal leaves them to the program it starts.
    void initTestCase()
    {
        for (int request : {SIGTERM, SIGHUP, SIGINT})
            std::signal(request, SIG_DFL);
    }

    // The window is the model's size in logical pixels at every scale.
    void windowSize()
    {
        Rig rig;
        QCOMPARE(rig.window.size(), QSize(444, 263));
        QCOMPARE(rig.window.windowTitle(), QStringLiteral("Quorvel"));
        QCOMPARE(rig.window.minimumSize(), rig.window.maximumSize());
        // The icon the window manager shows: the committed window icon as
        // Qt's own reader decodes it, pixel for pixel.
        const QIcon icon = rig.window.windowIcon();
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        const QImage file(QStringLiteral(QUORVEL_ART_DIR "/") +
                          QString::fromLatin1(ui::pictures::of(ui::Picture::WindowIcon).file));
        QCOMPARE(icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
                 file.convertToFormat(QImage::Format_ARGB32));
    }

    // Tick by tick through the real window: after every kind of repaint the
    // screen holds the painter's frame, each model pixel a uniform block at a
    // whole scale and the sharp reduction at a fractional one.
    void showsWhatThePainterPainted_data()
    {
        QTest::addColumn<int>("ms"); // after "Börja"; -1 before it
        QTest::addColumn<platform::qt::Window::Frame>("frame");
        const auto desktop = platform::qt::Window::Frame::ForPlatform;
        QTest::newRow("start") << -1 << desktop;
        QTest::newRow("scan") << 12 * 750 << desktop;
        QTest::newRow("installation") << t::scanEnd + 57 * 200 << desktop;
        QTest::newRow("binary stream") << t::installationEnd + 77 * 50 << desktop;
        QTest::newRow("deletion") << t::binaryEnd + 99 * 200 << desktop;
        QTest::newRow("congratulation") << t::deletionEnd << desktop;
        // Below a title bar of the window's own.
        QTest::newRow("start, own title bar") << -1 << platform::qt::Window::Frame::DrawnTitleBar;
        QTest::newRow("binary stream, own title bar") << t::installationEnd + 77 * 50
                                                      << platform::qt::Window::Frame::DrawnTitleBar;
    }

    void showsWhatThePainterPainted()
    {
        QFETCH(int, ms);
        QFETCH(platform::qt::Window::Frame, frame);
        Rig rig(frame);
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
        const ui::Surface& model = rig.show.runner.surface();
        const qreal dpr = rig.window.devicePixelRatioF();
        const ui::scale::Ratio ratio = ui::scale::fromFactor(dpr);
        const QImage whole = rig.onScreen();
        const int top = ui::scale::deviceLength(rig.window.showTop(), ratio);
        QCOMPARE(whole.height(), top + ui::scale::deviceLength(263, ratio));
        const QImage shown = whole.copy(0, top, whole.width(), whole.height() - top);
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

    // Where the desktop leaves the title bar to the program (Wayland), the
    // window draws one: the title and a close control alone, as on X11.
    // The close control ends the show when let go over it; the show below
    // takes its clicks where it is drawn.
    void drawnTitleBar()
    {
        Rig rig(platform::qt::Window::Frame::DrawnTitleBar);
        QCOMPARE(rig.window.size(), QSize(444, 263 + platform::qt::TitleBar::height));
        const platform::qt::TitleBar& bar = *rig.window.titleBar();
        const ui::PixelRect close = bar.closeControl();
        QCOMPARE(close.x1, 444 - 2);
        // Nothing but the caption colour from the middle of the bar to the
        // close control, where other programs' bars offer more.
        const QImage shown = rig.onScreen();
        const qreal dpr = rig.window.devicePixelRatioF();
        for (int y = 0; y < platform::qt::TitleBar::height; ++y)
            for (int x = 444 / 2; x < close.x0 - 1; ++x)
                if (shown.pixel(int(x * dpr), int(y * dpr)) != 0xFF000080)
                    QFAIL(qPrintable(QStringLiteral("title bar pixel %1,%2 is not the caption colour").arg(x).arg(y)));
        const QPoint onClose((close.x0 + close.x1) / 2, (close.y0 + close.y1) / 2);
        auto* barWidget = const_cast<platform::qt::TitleBar*>(&bar);
        QSignalSpy ended(&rig.window, &platform::qt::Window::ended);
        // Let go elsewhere: nothing happens.
        QTest::mousePress(barWidget, Qt::LeftButton, {}, onClose);
        QTest::mouseMove(barWidget, QPoint(100, 10));
        QTest::mouseRelease(barWidget, Qt::LeftButton, {}, QPoint(100, 10));
        QCOMPARE(ended.count(), 0);
        // "Börja", clicked where it is drawn, starts the scan.
        rig.click(rig.form().Command1(2));
        QVERIFY(rig.form().tmrSpace.enabled());
        rig.advance(5'000);
        const int status = statusAfter([&] { QTest::mouseClick(barWidget, Qt::LeftButton, {}, onClose); });
        QCOMPARE(status, 0);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!rig.show.runner.nextDue());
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
        QTest::newRow("SIGTERM, start") << -1 << false << "SIGTERM";
        QTest::newRow("SIGTERM, scan") << 5'000 << false << "SIGTERM";
        QTest::newRow("SIGHUP, binary stream") << t::installationEnd + 5'000 << false << "SIGHUP";
        QTest::newRow("SIGINT, deletion") << t::binaryEnd + 10'000 << false << "SIGINT";
        QTest::newRow("SIGTERM, fault") << t::deletionEnd << true << "SIGTERM";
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
        QSignalSpy ended(&rig.window, &platform::qt::Window::ended);
        const int status = statusAfter([&] {
            if (how == "close")
                rig.window.close();
            else if (how.startsWith("SIG"))
                std::raise(how == "SIGTERM" ? SIGTERM : how == "SIGHUP" ? SIGHUP : SIGINT);
            else if (how == "Tab Space") {
                QTest::keyClick(&rig.window, Qt::Key_Tab);
                QTest::keyClick(&rig.window, Qt::Key_Space);
            } else
                rig.click(how.endsWith("Avbryt") ? f.Command1(1) : how.endsWith("Stäng") ? f.Command2 : f.Command3);
        });
        endedForGood(rig, status, ended);
    }

    // A signal ignored when the program started (nohup, a script's
    // background job) stays ignored, as its starter asked; the others
    // still end the show.
    void signalIgnoredAtStartStaysIgnored()
    {
        std::signal(SIGHUP, SIG_IGN);
        {
            Rig rig;
            QSignalSpy ended(&rig.window, &platform::qt::Window::ended);
            std::raise(SIGHUP);
            QCoreApplication::processEvents();
            QCOMPARE(ended.count(), 0);
            QCOMPARE(statusAfter([] { std::raise(SIGTERM); }), 0);
            QCOMPARE(ended.count(), 1);
        }
        std::signal(SIGHUP, SIG_DFL);
    }

    // Random schedules of clicks, keys, waits and a close, through the real
    // window, from every screen and across every hand-over. Against the
    // show left alone (a headless one on the same clock) no screen changes
    // early or late: only "Börja" and "OK" move on from their screens, and
    // only "Avbryt", "Stäng" and "X" end the show before the close does.
    // Whatever ends it, the loop ends with status 0 and nothing ticks after.
    void randomSchedules_data()
    {
        QTest::addColumn<int>("from"); // ms after "Börja"; -1 before it
        QTest::addColumn<int>("to");
        const std::pair<const char*, std::pair<int, int>> windows[] = {
            {"start", {-1, 0}},
            {"scan", {0, t::scanEnd - 400}},
            {"scan to installation", {t::scanEnd - 400, t::scanEnd + 400}},
            {"installation", {t::scanEnd + 400, t::installationEnd - 400}},
            {"installation to binary stream", {t::installationEnd - 400, t::installationEnd + 400}},
            {"binary stream", {t::installationEnd + 400, t::binaryEnd - 400}},
            {"binary stream to deletion", {t::binaryEnd - 400, t::binaryEnd + 400}},
            {"deletion", {t::binaryEnd + 400, t::deletionEnd - 400}},
            {"deletion to congratulation", {t::deletionEnd - 400, t::deletionEnd + 400}},
            {"congratulation and fault", {t::deletionEnd + 400, t::deletionEnd + 30'000}},
        };
        for (const auto& [name, span] : windows)
            for (int seed = 1; seed <= 3; ++seed)
                QTest::addRow("%s, seed %d", name, seed) << span.first << span.second;
    }

    void randomSchedules()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QRandomGenerator random(qHash(QString::fromUtf8(QTest::currentDataTag())));
        Rig rig;
        core::Headless alone;
        frmSynlig& f = rig.form();
        if (from >= 0) {
            rig.click(f.Command1(2));
            alone.click(alone.show.form.Command1(2));
            rig.advance(from);
            alone.advance(from);
        }
        const std::vector<const ui::Button*> buttons(rig.show.runner.buttons());
        const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape,
                                Qt::Key_Left, Qt::Key_Down, Qt::Key_A};
        // The two screens a button moves on from, and where to.
        struct {
            QString start, scan, congratulation, fault;
        } steps;
        {
            core::Headless h;
            steps.start = screenOf(h.show.form);
            h.click(h.show.form.Command1(2));
            steps.scan = screenOf(h.show.form);
            h.advance(t::deletionEnd);
            steps.congratulation = screenOf(h.show.form);
            h.click(h.show.form.buttOK);
            steps.fault = screenOf(h.show.form);
        }
        QSignalSpy ended(&rig.window, &platform::qt::Window::ended);
        QStringList done;
        // False once a button has rightly moved the show on from where the
        // show left alone is.
        bool inStep = true;
        auto check = [&] {
            if (!inStep || ended.count())
                return;
            const QString now = screenOf(f), expected = screenOf(alone.show.form);
            if (now == expected)
                return;
            const bool movedOn = (expected == steps.start && now == steps.scan) ||
                                 (expected == steps.congratulation && now == steps.fault);
            QVERIFY2(movedOn, qPrintable(QStringLiteral("'%1' instead of '%2' after: %3")
                                             .arg(now, expected, done.join(", "))));
            inStep = false;
        };
        const int status = statusAfter([&] {
            int at = std::max(from, 0);
            const int events = 40 + int(random.bounded(40));
            for (int i = 0; i < events && !ended.count(); ++i) {
                const ui::Button& b = *buttons[random.bounded(int(buttons.size()))];
                const QPoint somewhere(int(random.bounded(444)), int(random.bounded(263)));
                switch (random.bounded(6)) {
                case 0:
                    rig.click(b);
                    done << QStringLiteral("click %1").arg(b.caption());
                    break;
                case 1:
                    QTest::mouseClick(&rig.window, random.bounded(2) ? Qt::LeftButton : Qt::RightButton, {},
                                      somewhere);
                    done << QStringLiteral("click at %1,%2").arg(somewhere.x()).arg(somewhere.y());
                    break;
                case 2:
                    // Held down across a wait, let go elsewhere.
                    QTest::mousePress(&rig.window, Qt::LeftButton, {}, rig.centreOf(b));
                    QTest::mouseMove(&rig.window, somewhere);
                    QTest::mouseRelease(&rig.window, Qt::LeftButton, {}, somewhere);
                    done << QStringLiteral("press %1, release at %2,%3").arg(b.caption()).arg(somewhere.x()).arg(somewhere.y());
                    break;
                case 3:
                case 4: {
                    const Qt::Key key = keys[random.bounded(int(std::size(keys)))];
                    QTest::keyClick(&rig.window, key);
                    done << QStringLiteral("key %1").arg(QKeySequence(key).toString());
                    break;
                }
                default: {
                    const int wait = std::min(int(random.bounded(1'500)), std::max(to - at, 0));
                    rig.advance(wait);
                    alone.advance(wait);
                    at += wait;
                    done << QStringLiteral("wait %1 ms").arg(wait);
                }
                }
                check();
                if (QTest::currentTestFailed())
                    return;
            }
            done << "close";
            if (random.bounded(2))
                rig.window.close();
            else
                std::raise(SIGTERM);
        });
        if (QTest::currentTestFailed())
            return;
        endedForGood(rig, status, ended);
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
