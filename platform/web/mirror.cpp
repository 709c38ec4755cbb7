/*
 * Keeps the page's list of real buttons in step with the runner by sending only differences. A
 * change in which buttons are shown, or in whether they are enabled, clears and rebuilds the
 * page's list. A change of focus sends one focus call.
 */
#include "platform/web/mirror.h"

#include "platform/web/page_calls.h"

#include <algorithm>

namespace platform::web {

using namespace ui;

void Mirror::follow(const Runner& runner)
{
    const std::vector<const Button*>& all = runner.buttons();
    std::vector<Shown> shown;
    for (const Button* b : all) {
        if (b->shown())
            shown.push_back({b, b->enabled()});
    }
    // The index is the button's place in the runner's full list, hidden buttons included, so the
    // page's press(index) finds it again; a null button gives -1.
    const auto indexOf = [&](const Button* b) {
        return b ? static_cast<int>(std::find(all.begin(), all.end(), b) - all.begin()) : -1;
    };
    if (!followed_ || shown != shown_) {
        quorvel_mirror_clear();
        for (const Shown& s : shown)
            quorvel_mirror_add(indexOf(s.button), s.button->caption(), s.enabled ? 1 : 0);
        shown_ = std::move(shown);
        // The page's buttons are new: name the focused one again.
        focused_ = nullptr;
        // Clearing followed_ forces the focus call below, because the rebuilt list names no focus
        // yet.
        followed_ = false;
    }
    if (!followed_ || runner.focused() != focused_) {
        focused_ = runner.focused();
        quorvel_mirror_focus(indexOf(focused_));
    }
    followed_ = true;
}

} // namespace platform::web
