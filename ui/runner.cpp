/*
 * Drives one window's model from what a binding reports. start collects the buttons in Tab order
 * and notes where every control was painted; after that, each input (pointer, key, press, close,
 * activation, a timer advance) runs through handle or advanceTo, which sets the scheduler's time,
 * lets the model react and then calls finish. While the model reacts it reports through the Host
 * methods: changed records each touched control with its rectangle and visibility from before the
 * event, and finish compares these with how things are now, adds the focus, pushed-in and frame
 * rectangles, repaints them into the surface and returns them with the next due time. Once the
 * show has ended, each entry point returns an empty Update.
 */
#include "ui/runner.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Depth-first in child order, so a nested panel's buttons take their place in Tab order where that
// panel sits among its siblings.
void collectButtons(const Panel& panel, std::vector<const Button*>& out)
{
    for (const Control* c : panel.children()) {
        if (c->kind() == Kind::Button)
            out.push_back(static_cast<const Button*>(c));
        else if (c->kind() == Kind::Panel)
            collectButtons(static_cast<const Panel&>(*c), out);
    }
}

// Each panel goes in before its children, so painted_ gets an entry for the window and for every
// nested panel as well as for the leaf controls.
void collectControls(const Panel& panel, std::vector<const Control*>& out)
{
    out.push_back(&panel);
    for (const Control* c : panel.children()) {
        if (c->kind() == Kind::Panel)
            collectControls(static_cast<const Panel&>(*c), out);
        else
            out.push_back(c);
    }
}

// Clipping by visibleArea means that a part of a control cut off from view neither takes a hit nor
// keeps a held button pushed in.
PixelRect seenOnWindow(const Control& control)
{
    return intersected(onWindow(control), visibleArea(control));
}

} // namespace

// Rounding up: a tick due 10.2 ms from now gives 11 ms, so the wake-up lands at or after it. A
// time already past gives 0.
std::chrono::milliseconds waitFor(Time due, Time now)
{
    if (due <= now)
        return std::chrono::milliseconds(0);
    return std::chrono::ceil<std::chrono::milliseconds>(due - now);
}

Runner::Runner(Events& events, const Panel& window, Platform& platform, std::optional<Frame> frame)
    : events_(events), window_(window), platform_(platform),
      scheduler_([this](const Timer& timer) { events_.tick(timer); }), frame_(std::move(frame))
{
}

// With a frame the surface is the whole framed window. Without one it is just the client area's
// size, placed at 0,0.
PixelRect Runner::surfaceRect() const
{
    if (frame_)
        return {0, 0, frame_->width(), frame_->height()};
    const PixelRect client = toPixels(window_.bounds());
    return {0, 0, client.width(), client.height()};
}

// The order matters. painted_ is filled and the clock set before created runs, so touch can read
// the earlier rectangles and any timers started get due times from now. touched_ is cleared
// because the whole surface is painted anyway, and a created handler that ended the show leaves
// nothing painted.
Update Runner::start(Time now)
{
    const PixelRect whole = surfaceRect();
    surface_ = Surface(whole.width(), whole.height());
    if (frame_)
        origin_ = {frame_->client().x0, frame_->client().y0};
    collectButtons(window_, buttons_);
    std::vector<const Control*> controls;
    collectControls(window_, controls);
    for (const Control* c : controls)
        painted_[c] = onWindow(*c);
    scheduler_.setNow(now);
    events_.created();
    keepFocus();
    touched_.clear();
    if (ended_)
        return {};
    repaint(surface_.rect());
    return {{surface_.rect()}, scheduler_.nextDue()};
}

// The frame is painted first, then the model's controls over the same area, moved by origin_ into
// the frame.
void Runner::repaint(const PixelRect& area)
{
    if (frame_)
        frame_->paint(surface_, area, look_.active, closePushed_);
    paint(surface_, window_, area, look_, origin_);
}

Point Runner::inClient(Point at) const
{
    return {at.x - origin_.x, at.y - origin_.y};
}

bool Runner::overClose(Point at) const
{
    return frame_ && frame_->partAt(static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y))) ==
                         Frame::Part::CloseControl;
}

// The clock never runs backwards: an event reported at 5 after a tick already ran at 7 is handled
// at 7. The look is captured first so that finish can repaint whatever the event did to the focus
// or the pushed-in button.
template <typename Event>
Update Runner::handle(Time now, Event event)
{
    if (ended_)
        return {};
    scheduler_.setNow(std::max(now, scheduler_.now()));
    const ButtonLook before = look_;
    event();
    return finish(before);
}

// The scheduler runs each due tick at its own due time, so here the time is not clamped as it is
// in handle.
Update Runner::advanceTo(Time now)
{
    if (ended_)
        return {};
    const ButtonLook before = look_;
    scheduler_.advanceTo(now);
    return finish(before);
}

Update Runner::pointerDown(Point onSurface, MouseButton button, std::int16_t modifiers, Time now)
{
    bool move = false;
    // A second press while a button or the close control is held is ignored. On the frame only a
    // left press counts: on the close control it pushes that control in, and on the title bar it
    // asks the binding to move the window. Other frame parts do nothing.
    Update update = handle(now, [&] {
        if (held_ || closeHeld_)
            return;
        if (frame_) {
            const Frame::Part part = frame_->partAt(static_cast<int>(std::floor(onSurface.x)),
                                                    static_cast<int>(std::floor(onSurface.y)));
            if (part != Frame::Part::Client) {
                if (button != MouseButton::Left)
                    return;
                // The close control presses like a button; the rest of the
                // title bar carries the window along with the pointer.
                if (part == Frame::Part::CloseControl) {
                    closeHeld_ = closePushed_ = true;
                    frameDamage_.push_back(frame_->closeControl());
                }
                move = part == Frame::Part::TitleBar;
                return;
            }
        }
        const Point at = inClient(onSurface);
        const int x = static_cast<int>(std::floor(at.x));
        const int y = static_cast<int>(std::floor(at.y));
        // Presses outside the client bounds are dropped. Only where hit finds no visible panel or
        // button does the model get mouseDown, with the position converted to twips.
        if (!contains(toPixels(window_.bounds()), x, y))
            return;
        const Control* target = hit(window_, x, y);
        if (!target) {
            events_.mouseDown(static_cast<std::int16_t>(button), modifiers, static_cast<float>(at.x * twipsPerPixel),
                              static_cast<float>(at.y * twipsPerPixel));
            return;
        }
        // Panels swallow presses; a button takes a left press, and the focus with it.
        if (target->kind() != Kind::Button || button != MouseButton::Left)
            return;
        const auto& pressed = static_cast<const Button&>(*target);
        // An unreachable button swallows the press without taking the focus.
        if (!reachable(pressed))
            return;
        held_ = &pressed;
        heldByKey_ = false;
        look_.focused = &pressed;
        look_.pressed = &pressed;
    });
    update.moveWindow = move;
    return update;
}

// This method takes no time and runs no ticks. When nothing is held, or the space bar holds the
// button, it paints nothing and only passes on the next due time.
Update Runner::pointerMove(Point onSurface)
{
    if (ended_)
        return {};
    const ButtonLook before = look_;
    if (closeHeld_) {
        // Pushed in only while the pointer is over it, as a button.
        if (overClose(onSurface) != closePushed_) {
            closePushed_ = !closePushed_;
            frameDamage_.push_back(frame_->closeControl());
        }
        return finish(before);
    }
    if (!held_ || heldByKey_)
        return {{}, scheduler_.nextDue()};
    const Point at = inClient(onSurface);
    // A held button shows pushed in only while the pointer is over it.
    const bool over = contains(seenOnWindow(*held_), static_cast<int>(std::floor(at.x)),
                               static_cast<int>(std::floor(at.y)));
    look_.pressed = over ? held_ : nullptr;
    return finish(before);
}

Update Runner::pointerUp(Point onSurface, MouseButton button, Time now)
{
    // Only a left release lets go of the close control. Released over it, close ends the show and
    // returns without repainting; released elsewhere, the control is repainted as it springs back.
    if (closeHeld_ && button == MouseButton::Left && !ended_) {
        closeHeld_ = closePushed_ = false;
        // Let go over it, the close control ends the show as the window
        // manager's does; elsewhere it only springs back.
        if (overClose(onSurface))
            return close();
        // The look is unchanged, but finish still runs keepFocus and adds the frame's rectangle.
        const ButtonLook before = look_;
        frameDamage_.push_back(frame_->closeControl());
        return finish(before);
    }
    const Point at = inClient(onSurface);
    // The click happens only if the pointer comes up over the visible part of the held button.
    // Either way the button is let go and its pushed-in look is damaged.
    return handle(now, [&] {
        if (!held_ || heldByKey_ || button != MouseButton::Left)
            return;
        const Button& released = *held_;
        const bool over = contains(seenOnWindow(released), static_cast<int>(std::floor(at.x)),
                                   static_cast<int>(std::floor(at.y)));
        held_ = nullptr;
        look_.pressed = nullptr;
        if (over)
            click(released);
    });
}

Update Runner::keyDown(Key key, Time now)
{
    // While a button is held, every key is ignored. Space with no focused button does nothing, and
    // Return and Escape do nothing here at all.
    return handle(now, [&] {
        if (held_)
            return;
        switch (key) {
        case Key::Tab:
        case Key::Right:
        case Key::Down: moveFocus(+1); break;
        case Key::BackTab:
        case Key::Left:
        case Key::Up: moveFocus(-1); break;
        case Key::Space:
            if (look_.focused) {
                held_ = look_.focused;
                heldByKey_ = true;
                look_.pressed = held_;
            }
            break;
        case Key::Return:
        case Key::Escape:
        case Key::Other: break;
        }
    });
}

Update Runner::keyUp(Key key, Time now)
{
    return handle(now, [&] {
        // The release position is not checked here, so letting go of the space bar always clicks,
        // provided the button is still reachable (click checks this).
        if (key != Key::Space || !held_ || !heldByKey_)
            return;
        const Button& released = *held_;
        held_ = nullptr;
        look_.pressed = nullptr;
        click(released);
    });
}

// This is ignored while a button is held. click checks reachable, so a hidden or disabled button
// gets no click.
Update Runner::press(const Button& button, Time now)
{
    return handle(now, [&] {
        if (!held_)
            click(button);
    });
}

// A second call does nothing. stop runs before platform_.end, so no tick or event reaches the
// model afterwards.
Update Runner::close()
{
    if (!ended_) {
        stop();
        platform_.end();
    }
    return {};
}

// The title bar is repainted because the frame draws the active look. The focus rectangle follows
// through finish, which compares before.active.
Update Runner::activated(bool active)
{
    if (ended_)
        return {};
    const ButtonLook before = look_;
    if (look_.active != active) {
        look_.active = active;
        if (frame_)
            frameDamage_.push_back(frame_->titleBar());
    }
    return finish(before);
}

bool Runner::reachable(const Button& button) const
{
    return button.enabled() && button.shown();
}

void Runner::click(const Button& button)
{
    if (reachable(button))
        events_.click(button);
}

// Cycles through the reachable buttons only, with wrap-around. With 3 candidates and the focus on
// index 2, step +1 gives ((2+1)%3+3)%3 = 0. With no focus, or the focus on an unreachable button,
// +1 lands on the first candidate and -1 on the last, since (0-1)%3 gives -1 and (-1+3)%3 gives 2.
void Runner::moveFocus(int step)
{
    std::vector<const Button*> candidates;
    for (const Button* b : buttons_) {
        if (reachable(*b))
            candidates.push_back(b);
    }
    if (candidates.empty())
        return;
    const auto n = static_cast<int>(candidates.size());
    const auto it = std::find(candidates.begin(), candidates.end(), look_.focused);
    int at = it == candidates.end() ? (step > 0 ? -1 : 0) : static_cast<int>(it - candidates.begin());
    look_.focused = candidates[static_cast<std::size_t>(((at + step) % n + n) % n)];
}

// The focus never rests on a button the user cannot reach: it passes on to
// the next one in Tab's order, and when none had it, the first one that
// appears takes it, as a dialog's first button does.
void Runner::keepFocus()
{
    // A held button that has become unreachable is dropped without a click.
    if (held_ && !reachable(*held_)) {
        held_ = nullptr;
        look_.pressed = nullptr;
    }
    if (look_.focused && reachable(*look_.focused))
        return;
    // The search starts just after the old focus and comes back round to it last. With no focus,
    // from is n-1, so index 0 is tried first. With no buttons the loop never runs.
    const auto n = buttons_.size();
    const auto from = look_.focused ? static_cast<std::size_t>(
                                          std::find(buttons_.begin(), buttons_.end(), look_.focused) - buttons_.begin())
                                    : n - 1;
    look_.focused = nullptr;
    for (std::size_t k = 1; k <= n; ++k) {
        const Button* b = buttons_[(from + k) % n];
        if (reachable(*b)) {
            look_.focused = b;
            return;
        }
    }
}

void Runner::changed(const Control& control, Change change)
{
    // An Enabled change is passed to the scheduler, with the control treated as a Timer, and adds
    // no damage. Every other change is recorded for repainting.
    if (change == Change::Enabled) {
        scheduler_.timerChanged(static_cast<const Timer&>(control));
        return;
    }
    touch(control, change);
}

void Runner::beep()
{
    platform_.beep();
}

// When a handler ends the show, the finish that follows sees ended_ and paints nothing.
void Runner::end()
{
    stop();
    platform_.end();
}

// Stopping the scheduler means no further tick is raised. Dropping held_ keeps a later release
// from clicking.
void Runner::stop()
{
    ended_ = true;
    scheduler_.stop();
    held_ = nullptr;
}

// The first change of a control in an event notes how it was before.
void Runner::touch(const Control& control, Change change)
{
    // Only the first change counts, so the rectangle from before the event survives any further
    // changes the handler makes.
    for (const Touched& t : touched_) {
        if (t.control == &control)
            return;
    }
    // A Visible change arrives after the flip, so the earlier state is the opposite of the current
    // one. Other changes leave visibility as it was.
    const bool visibleBefore = change == Change::Visible ? !control.visible() : control.visible();
    touched_.push_back({&control, painted_[&control], visibleBefore});
}

// Repaints what the event changed, comparing each touched control as it is
// now with how it was before: a bar that grew repaints only the columns it
// gained and its moved edge, though the handler hid and showed it around
// the change.
Update Runner::finish(const ButtonLook& before)
{
    // keepFocus runs first because the handler may have hidden or disabled the focused or held
    // button. If the show ended, pending damage is thrown away.
    keepFocus();
    if (ended_) {
        touched_.clear();
        frameDamage_.clear();
        return {};
    }
    std::vector<PixelRect> damage;
    const auto add = [&](const PixelRect& r, const Control& control) {
        const PixelRect seen = intersected(r, visibleArea(control));
        if (!isEmpty(seen))
            damage.push_back(seen);
    };
    for (const Touched& t : touched_) {
        const Control& control = *t.control;
        const PixelRect now = onWindow(control);
        // Updated for every touched control, even one that stays hidden, so the next event
        // compares against where it lies now.
        painted_[&control] = now;
        if (!t.visible && !control.visible())
            continue;
        const PixelRect& was = t.rect;
        // Example: a visible shape with a border width of 2 whose right edge moves from 100 to 140
        // (or from 140 to 100) damages the columns 98 to 140 over its height. That covers the old
        // edge, the new edge and the strip in between.
        const bool onlyWider = control.kind() == Kind::Shape && t.visible && control.visible() && was.x0 == now.x0 &&
                               was.y0 == now.y0 && was.y1 == now.y1;
        if (onlyWider) {
            const int edge = static_cast<const Shape&>(control).design().borderWidth;
            add({std::min(was.x1, now.x1) - edge, now.y0, std::max(was.x1, now.x1), now.y1}, control);
        } else {
            // The union covers both where the control was erased and where it is now drawn.
            add(united(was, now), control);
        }
    }
    touched_.clear();
    // The focus rectangle also comes and goes with the window's activation.
    const bool activation = before.active != look_.active;
    // Both the old and the new button are repainted when the focus or the pushed-in button moves.
    // A change of activation repaints the focused one even though the focus stayed put.
    for (const auto& [was, now, redraw] : {std::tuple{before.focused, look_.focused, activation},
                                           std::tuple{before.pressed, look_.pressed, false}}) {
        if (was == now && !redraw)
            continue;
        for (const Button* b : {was, now}) {
            if (b)
                add(onWindow(*b), *b);
        }
    }
    // A hand-over damages two whole panels over the same window: a rectangle
    // inside another is painted with it.
    std::vector<PixelRect> distinct;
    // A rectangle contained in another is dropped. Of identical copies only the first is kept:
    // with A equal to B, A survives because j < i fails, and B is dropped because j = 0 comes
    // before it.
    for (std::size_t i = 0; i < damage.size(); ++i) {
        bool inside = false;
        for (std::size_t j = 0; j < damage.size() && !inside; ++j)
            inside = j != i && intersected(damage[i], damage[j]) == damage[i] && (damage[i] != damage[j] || j < i);
        if (!inside)
            distinct.push_back(damage[i]);
    }
    // Client rectangles move into surface coordinates. Frame damage is already in them and is
    // appended after the check, so it is never merged.
    for (PixelRect& r : distinct)
        r = translated(r, origin_.x, origin_.y);
    distinct.insert(distinct.end(), frameDamage_.begin(), frameDamage_.end());
    frameDamage_.clear();
    for (const PixelRect& r : distinct)
        repaint(r);
    return {std::move(distinct), scheduler_.nextDue()};
}

// Children are checked in order and the first visible panel or button under the point wins. A
// panel returns its own deepest hit, or itself when no button inside it is under the point.
const Control* Runner::hit(const Panel& panel, int x, int y) const
{
    for (const Control* c : panel.children()) {
        if (!c->visible() || (c->kind() != Kind::Panel && c->kind() != Kind::Button))
            continue;
        if (!contains(seenOnWindow(*c), x, y))
            continue;
        if (c->kind() == Kind::Button)
            return c;
        const Control* inner = hit(static_cast<const Panel&>(*c), x, y);
        return inner ? inner : c;
    }
    return nullptr;
}

} // namespace ui
