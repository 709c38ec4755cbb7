#pragma once

#include "core/headless.h"
#include "screens/timeline.h"

// The seven screens of the show, each at a moment that shows what it does:
// the frames the README shows, and the frames each platform's program must
// paint alike. Plays `show` from its start and calls visit(name) at each
// moment, in order; the name is the file's without its extension. The show
// is a core::Headless, or anything that plays like one.

namespace stills {

template <typename Show, typename Visit>
void play(Show& show, Visit&& visit)
{
    namespace t = screens::timeline;
    const auto at = [&](int ms) { show.advance(ms - static_cast<int>(show.clock.now().count() / 1'000'000)); };

    visit("1-start");
    show.click(show.show.form.Command1(2));
    at(21 * t::scan.intervalMs);
    visit("2-scan");
    at(t::scanEnd + 60 * t::installation.intervalMs);
    visit("3-installation");
    at(t::installationEnd + 120 * t::binary.intervalMs);
    visit("4-binary");
    at(t::binaryEnd + 70 * t::deletion.intervalMs);
    visit("5-deletion");
    at(t::deletionEnd);
    visit("6-congratulation");
    show.click(show.show.form.buttOK);
    visit("7-fault");
}

} // namespace stills
