/*
 * Carries the browser's input to the runner. Each entry point converts canvas device pixels to
 * model coordinates and DOM codes to the runner's types, then calls the runner with the alarm's
 * time. The Update that comes back goes to report, which presents the damage, updates the mirror
 * and reschedules the pacer. start must run first, because the other methods dereference runner_
 * and pacer_.
 */
#include "platform/web/page.h"

#include "platform/web/dom_events.h"
#include "platform/web/page_calls.h"

namespace platform::web {

using namespace ui;

void Page::start(Runner& runner, double devicePixelRatio)
{
    runner_ = &runner;
    // The pacer is built here, once the runner is known, which is why it is held in an optional.
    pacer_.emplace(runner, alarm_);
    const Update first = runner.start(alarm_.now());
    presenter_.show(runner.surface(), scale::fromFactor(devicePixelRatio));
    report(first);
}

void Page::wake()
{
    report(pacer_->woken());
}

bool Page::pointerDown(double x, double y, int domButton, std::int16_t modifiers)
{
    const auto button = mouseButtonOf(domButton);
    // Side buttons are ignored, and the page is told the press did not carry the window.
    if (!button)
        return false;
    const Update update = runner_->pointerDown(toModel(x, y), *button, modifiers, alarm_.now());
    report(update);
    return update.moveWindow;
}

void Page::pointerMove(double x, double y)
{
    report(runner_->pointerMove(toModel(x, y)));
}

void Page::pointerUp(double x, double y, int domButton)
{
    if (const auto button = mouseButtonOf(domButton))
        report(runner_->pointerUp(toModel(x, y), *button, alarm_.now()));
}

void Page::keyDown(std::string_view domKey, bool shift)
{
    report(runner_->keyDown(keyOf(domKey, shift), alarm_.now()));
}

void Page::keyUp(std::string_view domKey, bool shift)
{
    report(runner_->keyUp(keyOf(domKey, shift), alarm_.now()));
}

void Page::press(int index)
{
    const auto& buttons = runner_->buttons();
    // The index comes from the page's script, so values outside the runner's list are dropped.
    if (index >= 0 && static_cast<std::size_t>(index) < buttons.size())
        report(runner_->press(*buttons[static_cast<std::size_t>(index)], alarm_.now()));
}

void Page::activated(bool active)
{
    report(runner_->activated(active));
}

void Page::rescale(double devicePixelRatio)
{
    // After the show has ended, a ratio change presents nothing.
    if (!runner_->ended())
        presenter_.show(runner_->surface(), scale::fromFactor(devicePixelRatio));
}

Point Page::toModel(double x, double y) const
{
    const scale::Ratio ratio = presenter_.ratio();
    return {scale::toModel(x, ratio), scale::toModel(y, ratio)};
}

// Presents what an event changed, keeps the page's buttons in step and
// sets the wake-up for the next tick.
void Page::report(const Update& update)
{
    // An ended runner gets no more presenting, mirroring or scheduling, even for the update of the
    // event that ended it.
    if (runner_->ended())
        return;
    for (const PixelRect& r : update.damage)
        presenter_.refresh(runner_->surface(), r);
    mirror_.follow(*runner_);
    pacer_->follow();
}

void Page::beep()
{
    quorvel_beep();
}

// Called from inside the event that ended the show: the page lets go of
// everything, so nothing reaches the runner any more.
void Page::end()
{
    alarm_.cancel();
    quorvel_end();
}

} // namespace platform::web
