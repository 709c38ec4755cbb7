#pragma once

#include "core/unit_random.h"
#include "ui/control_array.h"
#include "ui/controls.h"
#include "ui/events.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// The show's one window: every control of every screen, the variables the
// screens share, and the handlers that play the show.
//
// How an event flows: a binding (the Qt window, the Win32 window, or a
// test) reports a click, a key, a press or the time to the ui::Runner
// (core/show.h puts the two together). The runner turns them into
// created(), click(), tick() or mouseDown() here, which route each to
// exactly one handler named after the control and the event, such as
// tmrSpace_Timer or Command1_Click(Index). The handler reads and writes the
// window variables and changes controls only through the six operations of
// ui/controls.h; each change goes to the runner, which repaints what it
// touched and, for a timer, reschedules it. A timed stage hands over to the
// next inside its own last tick, so the visible panel and the enabled timer
// are the whole state of the show: there is no stage variable.
//
// The class is declared here with the routing; creating it (the
// constructor, in screens/form.cpp) builds every control from the screens'
// layout tables (screens/*.h), and the handlers live beside those tables,
// one file a screen. The class keeps the names the screens have always had.
//
// To add a screen:
//  1. screens/NAME.h: its layout table, panel first, then its controls
//     topmost first, in twips, with only what differs from each kind's
//     defaults; a timed stage's Stage (its steps and interval), which its
//     handler takes its limit from.
//  2. Its controls as typed members below, its handler(s) declared below
//     and defined in screens/NAME.cpp; route its events in click() or
//     tick() (core/frmSynlig.cpp).
//  3. place() its table in the constructor (screens/form.cpp) and adopt its
//     panel into the window's stacking order there.
//  4. Hand over to it from the stage before, inside that stage's last
//     tick or click; a timed stage joins screens/timeline.h.
//  5. Pictures: its name in ui::Picture (ui/design.h), its file in art/
//     (drawn by art/draw), and the two side by side in art/pictures.list;
//     the build bakes the file into the program, and the build stops
//     while the list leaves a picture out.
//  6. Tests: its ticks and hand-over in tests/logic/show_test.cpp, what a
//     person sees of it in tests/frames/frames_test.cpp, a new picture
//     against its file in tests/pictures/tst_pictures.cpp.

namespace screens {
struct Row;
struct LineRow;
} // namespace screens

// NOLINTNEXTLINE(readability-identifier-naming): the window's own name.
class frmSynlig final : public ui::Events {
public:
    // Where the binary stage's generator takes its seed at every changing tick.
    using SeedSource = std::function<std::uint32_t()>;

    explicit frmSynlig(SeedSource seedSource);
    frmSynlig(const frmSynlig&) = delete;
    frmSynlig& operator=(const frmSynlig&) = delete;

    // The host receives every change from now on; it must outlive the show.
    void attach(ui::Host& host);

    // The window's own client area: it holds the seven panels.
    ui::Panel& clientArea() { return client_; }
    const ui::Panel& clientArea() const { return client_; }
    const std::vector<ui::Timer*>& timers() const { return timers_; }
    const std::vector<ui::Control*>& controls() const { return controls_; }
    bool ended() const { return ended_; }

    static constexpr const char* caption = "Quorvel";
    // 444 x 263 pixels: every full-size panel covers it, so no strip of bare
    // window shows below or beside a screen.
    static constexpr ui::Bounds clientBounds{0, 0, 6660, 3945};

    // ui::Events: the routing of events to handlers.
    void created() override;
    void mouseDown(std::int16_t button, std::int16_t shift, float x, float y) override;
    void click(const ui::Button& button) override;
    void tick(const ui::Timer& timer) override;

    // Handlers.
    void Form_Load();
    void Form_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void Command1_Click(std::int16_t Index);
    void tmrSpace_Timer();
    void Timer1_Timer();
    void binTimer_Timer();
    void Timer2_Timer();
    void buttOK_Click();
    void Command2_Click();
    void Command3_Click();

    // Window variables. They start at zero; Form_Load sets the first two.
    std::int16_t lineCount = 0;
    std::uint8_t installStep = 0;
    std::int16_t binTicks = 0;
    std::uint8_t deleteStep = 0;
    std::array<std::string, 6> binPatterns;

    // Start screen.
    ui::Panel boxInnan{"boxInnan"};
    ui::ControlArray<ui::Button, 3> Command1{"Command1"};
    ui::ControlArray<ui::Label, 10> Label1{"Label1"};
    ui::ControlArray<ui::Image, 2> MacSpin{"MacSpin"};
    ui::Shape Shape3{"Shape3"};

    // Disk-space scan.
    ui::Panel boxFriSpace{"boxFriSpace"};
    ui::Panel Picture2{"Picture2"};
    ui::Timer tmrSpace{"tmrSpace"};
    ui::ControlArray<ui::Shape, 8> Shape1{"Shape1", {0, 1, 2, 3, 8, 9, 10, 11}};
    ui::Image Image4{"Image4"};
    ui::ControlArray<ui::Line, 21> Line1{"Line1"};

    // Installation.
    ui::Panel boxInstMac{"boxInstMac"};
    ui::Timer Timer1{"Timer1"};
    ui::ControlArray<ui::Image, 2> Mac{"Mac", {0, 6}};

    // Binary stream.
    ui::Panel boxBin{"boxBin"};
    ui::Timer binTimer{"binTimer"};
    ui::ControlArray<ui::Label, 12> labBin{"labBin"};

    // Deletion.
    ui::Panel boxDelWin{"boxDelWin"};
    ui::Timer Timer2{"Timer2"};
    ui::Shape Shape2{"Shape2"};
    ui::Label Label2{"Label2"};

    // Congratulation and fault.
    ui::Panel boxCongrat{"boxCongrat"};
    ui::Button buttOK{"buttOK"};
    ui::Image Image3{"Image3"};
    ui::Panel boxForbAtg{"boxForbAtg"};
    ui::Button Command2{"Command2"};
    ui::Button Command3{"Command3"};
    ui::Image Image1{"Image1"};

private:
    void place(std::span<const screens::Row> rows);
    void place(ui::Panel& container, std::span<const screens::LineRow> rows);
    void beep();
    void end();

    ui::Panel client_{"frmSynlig"};
    std::vector<ui::Control*> controls_;
    std::vector<ui::Timer*> timers_;
    ui::Host* host_ = nullptr;
    SeedSource seedSource_;
    core::UnitRandom random_;
    bool ended_ = false;
};
