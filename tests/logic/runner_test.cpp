// How the runner turns the user's mouse and keys into the window's events:
// which button has the focus, what a press and a release do, and where a
// press on no button goes.

#include "core/headless.h"
#include "screens/timeline.h"

#include <QtTest>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A window of 100 x 60 pixels holding a panel with one button, and bare
// window to the right of the panel.
class Fixture final : public ui::Events, public ui::Platform {
public:
    Fixture()
    {
        window.design({.background = ui::colours::windowBackground, .border = ui::Border::None});
        window.place(nullptr, {0, 0, 100 * 15, 60 * 15});
        panel.design({});
        panel.place(&window, {0, 0, 50 * 15, 60 * 15});
        window.adopt(panel);
        button.design({.caption = "B"});
        button.place(&panel, {10 * 15, 10 * 15, 20 * 15, 10 * 15}); // client pixels 12..31 x 12..21
        panel.adopt(button);
        runner.start({});
    }

    void created() override {}
    void mouseDown(std::int16_t b, std::int16_t shift, float x, float y) override
    {
        log.push_back("mouseDown " + std::to_string(b) + " " + std::to_string(shift) + " " +
                      std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
    }
    void click(const ui::Button& b) override { log.push_back(std::string("click ") + b.caption()); }
    void tick(const ui::Timer&) override {}
    void beep() override {}
    void end() override {}

    ui::Panel window{"window"};
    ui::Panel panel{"panel"};
    ui::Button button{"button"};
    ui::Runner runner{*this, window, *this};
    std::vector<std::string> log;
};

const ui::Button* focusedAfter(core::Headless& h, const QStringList& keys)
{
    ui::Runner& r = h.show.runner;
    for (const QString& k : keys) {
        const ui::Key key = k == "Tab"       ? ui::Key::Tab
                            : k == "BackTab" ? ui::Key::BackTab
                            : k == "Right"   ? ui::Key::Right
                            : k == "Left"    ? ui::Key::Left
                            : k == "Down"    ? ui::Key::Down
                            : k == "Up"      ? ui::Key::Up
                            : k == "Space"   ? ui::Key::Space
                            : k == "Return"  ? ui::Key::Return
                            : k == "Escape"  ? ui::Key::Escape
                                             : ui::Key::Other;
        r.keyDown(key, h.clock.now());
        r.keyUp(key, h.clock.now());
    }
    return r.focused();
}

QString captionOf(const ui::Button* b)
{
    return b ? QString::fromUtf8(b->caption()) : QStringLiteral("(none)");
}

} // namespace

class RunnerTest : public QObject {
    Q_OBJECT

private slots:
    void keysOnTheStartScreen_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("ended");
        QTest::newRow("Börja has the focus at the start") << QStringList{} << "Börja" << false;
        QTest::newRow("Tab moves on") << QStringList{"Tab"} << "Avbryt" << false;
        QTest::newRow("Tab comes round") << QStringList{"Tab", "Tab"} << "Börja" << false;
        QTest::newRow("Shift+Tab goes back, round the end") << QStringList{"BackTab"} << "Avbryt" << false;
        QTest::newRow("arrows step like Tab") << QStringList{"Right", "Down", "Left"} << "Avbryt" << false;
        QTest::newRow("Return and Escape do nothing") << QStringList{"Return", "Escape"} << "Börja" << false;
        QTest::newRow("Tab to Avbryt, Space ends") << QStringList{"Tab", "Space"} << "Avbryt" << true;
    }

    void keysOnTheStartScreen()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, focused);
        QFETCH(bool, ended);
        core::Headless h;
        QCOMPARE(captionOf(focusedAfter(h, keys)), focused);
        QCOMPARE(h.ended, ended);
        QVERIFY(h.show.form.boxInnan.visible()); // none of these keys starts the show
        if (ended)
            return;
        // Every key let go, no button stays pushed in, and the keys still
        // work: Tab moves on.
        const ui::Runner& r = h.show.runner;
        ui::Surface fresh(r.surface().width(), r.surface().height());
        ui::paint(fresh, h.show.form.clientArea(), fresh.rect(), {r.focused(), nullptr});
        QVERIFY(r.surface() == fresh);
        QVERIFY(focusedAfter(h, {"Tab"}) != r.buttons().front() || focused != "Börja");
    }

    // The focus leaves a button that goes out of reach, and the first button
    // of a screen that appears takes it, so the keyboard alone plays the show.
    void keyboardAloneGoesThroughTheShow()
    {
        core::Headless h;
        QVERIFY(!focusedAfter(h, {"Space"}));
        QVERIFY(h.show.form.boxFriSpace.visible());
        h.advance(screens::timeline::deletionEnd);
        QCOMPARE(captionOf(focusedAfter(h, {})), "OK");
        QCOMPARE(captionOf(focusedAfter(h, {"Space"})), "Stäng");
        // "Information >>" is disabled: Tab passes it by.
        QCOMPARE(captionOf(focusedAfter(h, {"Tab"})), "X");
        QCOMPARE(captionOf(focusedAfter(h, {"Tab"})), "Stäng");
        focusedAfter(h, {"Space"});
        QVERIFY(h.ended);
    }

    // The frame the runner draws where no window manager frames the window:
    // its close control presses like a button and ends the show when let go
    // over it; the rest of its title bar moves the window; the client area
    // takes its clicks where it lies in the frame. After each event the
    // surface holds exactly what a fresh paint of the whole window gives.
    void framedWindow_data()
    {
        QTest::addColumn<QString>("pressAt"); // a part of the frame, or "Börja"
        QTest::addColumn<QString>("releaseAt");
        QTest::addColumn<int>("mouseButton");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<QString>("after"); // "ended", "scan" or "start"
        QTest::newRow("close control clicked") << "close" << "close" << 1 << false << "ended";
        QTest::newRow("close control, let go on the title bar") << "close" << "title" << 1 << false << "start";
        QTest::newRow("close control, right button") << "close" << "close" << 2 << false << "start";
        QTest::newRow("title bar pressed") << "title" << "title" << 1 << true << "start";
        QTest::newRow("title bar, right button") << "title" << "title" << 2 << false << "start";
        QTest::newRow("the edge") << "edge" << "edge" << 1 << false << "start";
        QTest::newRow("Börja, inside the frame") << "Börja" << "Börja" << 1 << false << "scan";
    }

    void framedWindow()
    {
        QFETCH(QString, pressAt);
        QFETCH(QString, releaseAt);
        QFETCH(int, mouseButton);
        QFETCH(bool, moves);
        QFETCH(QString, after);
        core::Headless h(1, ui::Decoration::Classic);
        ui::Runner& r = h.show.runner;
        const ui::Frame& frame = *r.frame();
        const auto middle = [](const ui::PixelRect& q) { return ui::Point{(q.x0 + q.x1) / 2.0, (q.y0 + q.y1) / 2.0}; };
        const auto where = [&](const QString& part) {
            if (part == "close")
                return middle(frame.closeControl());
            if (part == "title")
                return ui::Point{100.5, 10.5};
            if (part == "edge")
                return ui::Point{1.5, 150.5};
            return h.onSurface(core::Headless::middle(h.show.form.Command1(2)));
        };
        const auto fresh = [&] {
            ui::Surface whole(frame.width(), frame.height());
            frame.paint(whole, whole.rect(), true, false);
            ui::paint(whole, h.show.form.clientArea(), whole.rect(), {r.focused(), nullptr},
                      r.clientOrigin());
            return whole;
        };
        const auto button = static_cast<ui::MouseButton>(mouseButton);
        const ui::Update down = r.pointerDown(where(pressAt), button, 0, h.clock.now());
        QCOMPARE(down.moveWindow, moves);
        r.pointerMove(where(releaseAt));
        r.pointerUp(where(releaseAt), button, h.clock.now());
        QCOMPARE(h.ended, after == "ended");
        if (after == "ended")
            return;
        QCOMPARE(h.show.form.tmrSpace.enabled(), after == "scan");
        QVERIFY(r.surface() == fresh());
    }

    // Another window activated: the title bar greys and the focus rectangle
    // goes; back, both return. What the runner repainted equals a fresh
    // paint of the whole window in that state.
    void activation()
    {
        core::Headless h(1, ui::Decoration::Classic);
        ui::Runner& r = h.show.runner;
        const ui::Frame& frame = *r.frame();
        for (const bool active : {false, true, false}) {
            r.activated(active);
            ui::Surface whole(frame.width(), frame.height());
            frame.paint(whole, whole.rect(), active, false);
            ui::paint(whole, h.show.form.clientArea(), whole.rect(), {r.focused(), nullptr, active},
                      r.clientOrigin());
            QVERIFY(r.surface() == whole);
            QCOMPARE(r.surface().at(100, 10), active ? 0xFF000080u : 0xFF808080u);
        }
    }

    void pointer_data()
    {
        QTest::addColumn<int>("pressX");
        QTest::addColumn<int>("releaseX");
        QTest::addColumn<int>("mouseButton");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("press and release on the button") << 20 << 25 << 1 << 0 << true << QStringList{"click B"};
        QTest::newRow("released off the button") << 20 << 40 << 1 << 0 << true << QStringList{};
        QTest::newRow("right button") << 20 << 20 << 2 << 0 << true << QStringList{};
        QTest::newRow("disabled button") << 20 << 20 << 1 << 0 << false << QStringList{};
        QTest::newRow("on the panel beside the button") << 40 << 40 << 1 << 0 << true << QStringList{};
        // Button and shift codes as the handler receives them, the position in twips.
        QTest::newRow("bare window, right button with shift and ctrl")
            << 70 << 70 << 2 << 3 << true << QStringList{"mouseDown 2 3 1057 232"};
    }

    void pointer()
    {
        QFETCH(int, pressX);
        QFETCH(int, releaseX);
        QFETCH(int, mouseButton);
        QFETCH(int, modifiers);
        QFETCH(bool, enabled);
        QFETCH(QStringList, events);
        Fixture f;
        f.button.design({.caption = "B", .enabled = enabled});
        const auto b = static_cast<ui::MouseButton>(mouseButton);
        f.runner.pointerDown({pressX + 0.5, 15.5}, b, static_cast<std::int16_t>(modifiers), {});
        f.runner.pointerMove({releaseX + 0.5, 15.5});
        f.runner.pointerUp({releaseX + 0.5, 15.5}, b, {});
        QStringList got;
        for (const std::string& e : f.log)
            got << QString::fromStdString(e);
        QCOMPARE(got, events);
        // Let go, nothing stays pushed in, and the next left click works.
        ui::Surface fresh(f.runner.surface().width(), f.runner.surface().height());
        ui::paint(fresh, f.window, fresh.rect(), {f.runner.focused(), nullptr});
        QVERIFY(f.runner.surface() == fresh);
        f.log.clear();
        f.runner.pointerDown({20.5, 15.5}, ui::MouseButton::Left, 0, {});
        f.runner.pointerUp({20.5, 15.5}, ui::MouseButton::Left, {});
        QCOMPARE(f.log.size(), std::size_t(enabled ? 1 : 0));
    }

    // A held button looks pushed in only while the pointer is over it.
    void heldButtonFollowsThePointer()
    {
        Fixture f;
        // Pushed in, the default button's bevel goes flat grey inside its
        // black frame; raised, that ring is white at the top left.
        const auto pushed = [&] { return f.runner.surface().at(13, 13) == 0xFF808080u; };
        QVERIFY(!pushed());
        const ui::Update down = f.runner.pointerDown({20, 15}, ui::MouseButton::Left, 0, {});
        QVERIFY(pushed());
        QVERIFY(!down.damage.empty());
        f.runner.pointerMove({45, 15});
        QVERIFY(!pushed());
        f.runner.pointerMove({21, 16});
        QVERIFY(pushed());
    }
};

QTEST_GUILESS_MAIN(RunnerTest)
#include "runner_test.moc"
