/*
 * The constructor gives the client area its design and then feeds each screen's layout table
 * through place(), table by table. For each row, place() checks the control against the kind its
 * design implies, applies the design and records the control, and every timer too. It sets the
 * first row of a table, the panel, on the client, and the other rows on that panel. The disk-map
 * lines take a second place() overload onto Picture2. Only at the end does the client adopt the
 * panels, in the stacking order the constructor lists.
 */
#include "core/frmSynlig.h"

#include "screens/binary.h"
#include "screens/deletion.h"
#include "screens/finale.h"
#include "screens/install.h"
#include "screens/scan.h"
#include "screens/start.h"

#include <cassert>
#include <type_traits>

// Creating the window: every control of every screen, placed and given its
// design properties from the screens' layout tables, and the panels
// stacked on the window.

namespace {

// The kind check exists only while assert is active; with NDEBUG defined the static_cast runs
// unchecked.
template <typename T>
T& as(ui::Control& control, ui::Kind kind)
{
    assert(control.kind() == kind && "a layout row's properties do not fit its control");
    (void)kind;
    return static_cast<T&>(control);
}

} // namespace

// The seed source is kept for binTimer_Timer, which re-seeds the generator on every changing tick.
frmSynlig::frmSynlig(SeedSource seedSource) : seedSource_(std::move(seedSource))
{
    client_.design({.background = ui::colours::windowBackground, .border = ui::Border::None});
    client_.place(nullptr, clientBounds);

    place(screens::start::layout);
    place(screens::scan::layout);
    // Picture2 is a row of the scan table, so its lines can go on it only after that table is
    // placed.
    place(Picture2, screens::scan::diskMap);
    place(screens::install::layout);
    place(screens::binary::layout);
    place(screens::deletion::layout);
    place(screens::finale::congratulation);
    place(screens::finale::fault);

    // The panels' stacking on the window, topmost first.
    for (ui::Panel* panel : {&boxInnan, &boxDelWin, &boxInstMac, &boxCongrat, &boxForbAtg, &boxFriSpace, &boxBin})
        client_.adopt(*panel);
}

// The first row is the panel; the rest lie on it.
void frmSynlig::place(std::span<const screens::Row> rows)
{
    // Stays null until the first row, which must be the table's panel.
    ui::Panel* panel = nullptr;
    for (const screens::Row& row : rows) {
        ui::Control& control = row.control.at(*this);
        controls_.push_back(&control);
        std::visit(
            [&](const auto& design) {
                using D = std::decay_t<decltype(design)>;
                if constexpr (std::is_same_v<D, ui::PanelDesign>)
                    as<ui::Panel>(control, ui::Kind::Panel).design(design);
                else if constexpr (std::is_same_v<D, ui::LabelDesign>)
                    as<ui::Label>(control, ui::Kind::Label).design(design);
                else if constexpr (std::is_same_v<D, ui::ButtonDesign>)
                    as<ui::Button>(control, ui::Kind::Button).design(design);
                else if constexpr (std::is_same_v<D, ui::ImageDesign>)
                    as<ui::Image>(control, ui::Kind::Image).design(design);
                else if constexpr (std::is_same_v<D, ui::ShapeDesign>)
                    as<ui::Shape>(control, ui::Kind::Shape).design(design);
                else if constexpr (std::is_same_v<D, ui::TimerDesign>) {
                    auto& timer = as<ui::Timer>(control, ui::Kind::Timer);
                    timer.design(design);
                    timers_.push_back(&timer);
                }
            },
            row.design);

        // The panel is placed on the client but not adopted here; the constructor's final loop
        // adopts all panels so their stacking follows its list.
        if (!panel) {
            panel = &as<ui::Panel>(control, ui::Kind::Panel);
            control.place(&client_, row.bounds);
        } else if (control.kind() != ui::Kind::Timer) {
            control.place(panel, row.bounds);
            panel->adopt(control);
        } else {
            // Timers get a parent but are not adopted, so they never join the panel's children.
            control.place(panel, row.bounds);
        }
    }
}

void frmSynlig::place(ui::Panel& container, std::span<const screens::LineRow> rows)
{
    for (const screens::LineRow& row : rows) {
        auto& line = as<ui::Line>(row.control.at(*this), ui::Kind::Line);
        // Each line is vertical, so x1 equals x2. For example, Line1(10) with x 1800, y1 -15 and
        // y2 565 gets bounds {1800, -15, 0, 580}.
        line.design({.x1 = row.x, .y1 = row.y1, .x2 = row.x, .y2 = row.y2, .colour = row.colour, .width = row.width});
        line.place(&container, {row.x, row.y1, 0, row.y2 - row.y1});
        container.adopt(line);
        controls_.push_back(&line);
    }
}

