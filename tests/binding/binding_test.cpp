// The Qt window shows exactly what the model painted, at any scale, and
// passes the user's clicks, keys and closing back to it; the program then
// ends with status 0 and nothing runs after. Runs on a private X display
// on virtual time, once at each of several desktop scales (CTest sets
// QT_SCALE_FACTOR).

#include "core/headless.h"
#include "core/show.h"
#include "screens/timeline.h"
#include "support/virtual_alarm.h"
#include "platform/qt/termination.h"
#include "platform/qt/window.h"
#include "ui/picture_tables.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QtTest>

#include <xcb/xcb.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

namespace t = screens::timeline;

struct Rig {
    // Wired as the program wires them: a polite termination closes the
    // window.
    explicit Rig(ui::Decoration decoration = ui::Decoration::WindowSystem)
        : window(alarm, termination), show(window, [this] { return seed++; }, decoration)
    {
        alarm.wake = [this] { window.wake(); };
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
        const ui::Position origin = show.runner.clientOrigin();
        return {(r.x0 + r.x1) / 2 + origin.x, (r.y0 + r.y1) / 2 + origin.y};
    }

    void click(const ui::Button& b, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(&window, button, {}, centreOf(b));
    }
    void advance(int ms) { alarm.advance(std::chrono::milliseconds(ms)); }
    frmSynlig& form() { return show.form; }

    platform::qt::Termination termination;
    VirtualAlarm alarm;
    platform::qt::Window window;
    std::uint32_t seed = 1;
    core::Show show;
};

// A device pixel at a fractional scale num/den, from the definition: the
// average of the model pixels under it, each weighted by the area of it
// the device pixel covers, rounded to the nearest (a half up). In units of
// 1/num of a model pixel every edge is a whole number, so the average is
// exact.
QRgb reduced(const ui::Surface& model, ui::scale::Ratio r, int x, int y)
{
    const auto overlap = [&](int device, int m) {
        return std::max(0, std::min((device + 1) * r.den, (m + 1) * r.num) - std::max(device * r.den, m * r.num));
    };
    long long red = 0, green = 0, blue = 0, total = 0;
    // Only the model pixels near it can overlap it.
    const auto near = [&](int device) { return std::max(0, device * r.den / r.num - 1); };
    for (int my = near(y); my < std::min(model.height(), near(y) + 4); ++my) {
        const int h = overlap(y, my);
        for (int mx = near(x); h > 0 && mx < std::min(model.width(), near(x) + 4); ++mx) {
            const long long w = 1LL * overlap(x, mx) * h;
            const QRgb p = model.at(mx, my);
            red += w * qRed(p);
            green += w * qGreen(p);
            blue += w * qBlue(p);
            total += w;
        }
    }
    const auto nearest = [total](long long sum) { return int((2 * sum + total) / (2 * total)); };
    return qRgb(nearest(red), nearest(green), nearest(blue));
}

// The first difference between what the screen shows of the window and
// the model surface it presents, at `dpr` device pixels to a model pixel:
// each model pixel a uniform block at a whole scale, the average of the
// model pixels under each device pixel in between. Empty if none.
QString difference(const QImage& shown, const ui::Surface& model, qreal dpr)
{
    const ui::scale::Ratio ratio = ui::scale::fromFactor(dpr);
    if (shown.height() != ui::scale::deviceLength(model.height(), ratio) ||
        shown.width() != ui::scale::deviceLength(model.width(), ratio))
        return QStringLiteral("the window is %1 x %2 device pixels").arg(shown.width()).arg(shown.height());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            if (ratio.den == 1 && shown.pixel(x, y) != model.at(x / ratio.num, y / ratio.num))
                return QStringLiteral("device pixel %1,%2 is not model pixel %3,%4 at scale %5")
                    .arg(x).arg(y).arg(x / ratio.num).arg(y / ratio.num).arg(ratio.num);
            if (ratio.den != 1 && shown.pixel(x, y) != reduced(model, ratio, x, y))
                return QStringLiteral("device pixel %1,%2 is %3, not the average %4 of the model pixels under it "
                                      "at scale %5")
                    .arg(x).arg(y).arg(shown.pixel(x, y), 0, 16).arg(reduced(model, ratio, x, y), 0, 16).arg(dpr);
        }
    return {};
}

// Where the X server has the window now, after every request sent to it
// so far; with no window manager, its position on the screen.
QPoint serverPosition(const QWindow& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11->connection();
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, xcb_window_t(window.winId())), nullptr);
    const QPoint at = g ? QPoint(g->x, g->y) : QPoint(-1, -1);
    std::free(g);
    return at;
}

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
    QVERIFY(rig.show.runner.ended());
    const ui::Surface last = rig.show.runner.surface();
    rig.advance(70'000);
    QVERIFY(rig.show.runner.surface() == last);
}

} // namespace

Q_DECLARE_METATYPE(ui::Decoration)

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
        QCOMPARE(rig.window.title(), QStringLiteral("Quorvel"));
        QCOMPARE(rig.window.minimumSize(), rig.window.maximumSize());
        // The icon the window manager shows, given once the first frame is
        // on its way: the committed window icon as Qt's own reader decodes
        // it, pixel for pixel.
        QVERIFY(!rig.onScreen().isNull());
        const QIcon icon = rig.window.icon();
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        const QImage file(QStringLiteral(QUORVEL_ART_DIR "/") +
                          QString::fromLatin1(ui::pictures::of(ui::Picture::WindowIcon).file));
        QCOMPARE(icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
                 file.convertToFormat(QImage::Format_ARGB32));
    }

    // Moved by the user (here straight on the display, as no window manager
    // runs), the window stays where it was put: it centres itself only
    // when it first learns its frame.
    void movedWindowStays()
    {
        Rig rig;
        rig.onScreen();
        // In device pixels, a whole number of logical ones at every scale
        // tested.
        const QPoint target = serverPosition(rig.window) + QPoint(-60, 30);
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        const std::uint32_t to[] = {std::uint32_t(target.x()), std::uint32_t(target.y())};
        xcb_configure_window(x11->connection(), xcb_window_t(rig.window.winId()),
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, to);
        // Qt has been told of the move, and has let the window know.
        const qreal dpr = rig.window.devicePixelRatio();
        QTRY_COMPARE(rig.window.position(), QPoint(qRound(target.x() / dpr), qRound(target.y() / dpr)));
        QCOMPARE(serverPosition(rig.window), target);
    }

    // Tick by tick through the real window: after every kind of repaint the
    // screen holds the painter's frame, each model pixel a uniform block at a
    // whole scale and the sharp reduction at a fractional one.
    void showsWhatThePainterPainted_data()
    {
        QTest::addColumn<int>("ms"); // after "Börja"; -1 before it
        QTest::addColumn<ui::Decoration>("decoration");
        const auto desktop = ui::Decoration::WindowSystem;
        QTest::newRow("start") << -1 << desktop;
        QTest::newRow("scan") << 12 * 750 << desktop;
        QTest::newRow("installation") << t::scanEnd + 57 * 200 << desktop;
        QTest::newRow("binary stream") << t::installationEnd + 77 * 50 << desktop;
        QTest::newRow("deletion") << t::binaryEnd + 99 * 200 << desktop;
        QTest::newRow("congratulation") << t::deletionEnd << desktop;
        // In the frame the runner draws.
        QTest::newRow("start, framed") << -1 << ui::Decoration::Classic;
        QTest::newRow("binary stream, framed") << t::installationEnd + 77 * 50 << ui::Decoration::Classic;
    }

    void showsWhatThePainterPainted()
    {
        QFETCH(int, ms);
        QFETCH(ui::Decoration, decoration);
        Rig rig(decoration);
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
        const qreal dpr = rig.window.devicePixelRatio();
        // On a busy machine the display may not have the last frame yet.
        QString differs;
        QTRY_VERIFY2_WITH_TIMEOUT((differs = difference(rig.onScreen(), model, dpr)).isEmpty(), qPrintable(differs),
                                  10000);
    }

    // Framed by the runner (Wayland): the window is frameless to Qt and its
    // surface the whole framed window, every pixel on the screen, active
    // and with another window active; the close control ends the show when
    // let go over it, and the show takes its clicks where it is drawn.
    void framedByTheRunner()
    {
        Rig rig(ui::Decoration::Classic);
        const ui::Surface& surface = rig.show.runner.surface();
        QCOMPARE(rig.window.size(), QSize(surface.width(), surface.height()));
        QVERIFY(rig.window.flags() & Qt::FramelessWindowHint);
        const qreal dpr = rig.window.devicePixelRatio();
        // The runner's framed surface, painted apart from the window.
        core::Headless alone(1, ui::Decoration::Classic);
        QString differs;
        rig.window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&rig.window));
        QTRY_VERIFY2_WITH_TIMEOUT((differs = difference(rig.onScreen(), alone.frame(), dpr)).isEmpty(),
                                  qPrintable("active: " + differs), 10000);
        // Another window takes the focus.
        QWindow other;
        other.resize(50, 50);
        other.show();
        other.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        alone.show.runner.activated(false);
        QTRY_VERIFY2_WITH_TIMEOUT((differs = difference(rig.onScreen(), alone.frame(), dpr)).isEmpty(),
                                  qPrintable("inactive: " + differs), 10000);
        other.close();

        const ui::PixelRect close = rig.show.runner.frame()->closeControl();
        const QPoint onClose((close.x0 + close.x1) / 2, (close.y0 + close.y1) / 2);
        QSignalSpy ended(&rig.window, &platform::qt::Window::ended);
        // Let go elsewhere: nothing happens.
        QTest::mousePress(&rig.window, Qt::LeftButton, {}, onClose);
        QTest::mouseMove(&rig.window, QPoint(100, 10));
        QTest::mouseRelease(&rig.window, Qt::LeftButton, {}, QPoint(100, 10));
        QCOMPARE(ended.count(), 0);
        // "Börja", clicked where it is drawn, starts the scan.
        rig.click(rig.form().Command1(2));
        QVERIFY(rig.form().tmrSpace.enabled());
        rig.advance(5'000);
        const int status = statusAfter([&] { QTest::mouseClick(&rig.window, Qt::LeftButton, {}, onClose); });
        QCOMPARE(status, 0);
        QCOMPARE(ended.count(), 1);
        QVERIFY(rig.show.runner.ended());
    }

    // The right button clicks nothing: on "Avbryt" or "Stäng" the show goes
    // on.
    void rightClicksDoNothing_data()
    {
        QTest::addColumn<bool>("fault");
        QTest::newRow("Avbryt") << false;
        QTest::newRow("Stäng") << true;
    }

    void rightClicksDoNothing()
    {
        QFETCH(bool, fault);
        Rig rig;
        frmSynlig& f = rig.form();
        if (fault) {
            rig.click(f.Command1(2));
            rig.advance(t::deletionEnd);
            rig.click(f.buttOK);
        }
        QSignalSpy ended(&rig.window, &platform::qt::Window::ended);
        const QString before = screenOf(f);
        rig.click(fault ? f.Command2 : f.Command1(1), Qt::RightButton);
        QCOMPARE(ended.count(), 0);
        QVERIFY(!rig.show.runner.ended());
        QCOMPARE(screenOf(f), before);
    }

    // A close that has reached the program before a tick falls due wins
    // over it, however late the program gets round to the tick: the close
    // is made here, then the alarm goes off for the beep's tick before the
    // event loop has run. No tick runs after the close.
    void closeBeforeTickWins_data()
    {
        QTest::addColumn<bool>("signal");
        QTest::newRow("SIGTERM") << true;
        QTest::newRow("the window manager's close") << false;
    }

    void closeBeforeTickWins()
    {
        QFETCH(bool, signal);
        Rig rig;
        rig.onScreen();
        rig.click(rig.form().Command1(2));
        rig.advance(t::beeps[0] - 1);
        // The beep's tick ends the installation; the screen after it differs.
        const QString before = screenOf(rig.form());
        if (signal) {
            std::raise(SIGTERM);
        } else {
            // From another client, as a window manager sends it; once the
            // round trip is back the server has passed it on.
            xcb_connection_t* other = xcb_connect(nullptr, nullptr);
            const auto atom = [other](const char* name) {
                xcb_intern_atom_reply_t* r =
                    xcb_intern_atom_reply(other, xcb_intern_atom(other, 0, std::strlen(name), name), nullptr);
                const xcb_atom_t a = r ? r->atom : XCB_NONE;
                std::free(r);
                return a;
            };
            xcb_client_message_event_t close{};
            close.response_type = XCB_CLIENT_MESSAGE;
            close.format = 32;
            close.window = xcb_window_t(rig.window.winId());
            close.type = atom("WM_PROTOCOLS");
            close.data.data32[0] = atom("WM_DELETE_WINDOW");
            xcb_send_event(other, 0, close.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&close));
            std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
            xcb_disconnect(other);
        }
        QSignalSpy ended(&rig.window, &platform::qt::Window::ended);
        rig.advance(10);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(screenOf(rig.form()), before);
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
        QCOMPARE(window, rig.window.accessibleRoot());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Quorvel"));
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
