// The entry points the page's scripts call (js/page.js and js/input.js),
// and the one show a page plays.

#include "core/show.h"
#include "platform/web/dom_events.h"
#include "platform/web/page.h"
#include "platform/web/page_calls.h"

#include <emscripten.h>

namespace {

struct Program {
    platform::web::Page page;
    // The binary stage's seeds from the browser's random source, which
    // differs at every changing tick as a clock would.
    core::Show show{page, [] { return quorvel_random(); }, ui::Decoration::Classic};
};

// Lives as long as the page; the browser frees it with the page.
Program* program = nullptr;

platform::web::Page& page()
{
    return program->page;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void web_start(double devicePixelRatio)
{
    if (program)
        return;
    program = new Program;
    program->page.start(program->show.runner, devicePixelRatio);
}

EMSCRIPTEN_KEEPALIVE void web_wake()
{
    page().wake();
}

EMSCRIPTEN_KEEPALIVE int web_pointer_down(double x, double y, int button, int shift, int ctrl, int alt)
{
    return page().pointerDown(x, y, button, platform::web::modifiersOf(shift, ctrl, alt)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void web_pointer_move(double x, double y)
{
    page().pointerMove(x, y);
}

EMSCRIPTEN_KEEPALIVE void web_pointer_up(double x, double y, int button)
{
    page().pointerUp(x, y, button);
}

EMSCRIPTEN_KEEPALIVE void web_key_down(const char* key, int shift)
{
    page().keyDown(key, shift != 0);
}

EMSCRIPTEN_KEEPALIVE void web_key_up(const char* key, int shift)
{
    page().keyUp(key, shift != 0);
}

EMSCRIPTEN_KEEPALIVE void web_press(int index)
{
    page().press(index);
}

EMSCRIPTEN_KEEPALIVE void web_activated(int active)
{
    page().activated(active != 0);
}

EMSCRIPTEN_KEEPALIVE void web_rescale(double devicePixelRatio)
{
    page().rescale(devicePixelRatio);
}

} // extern "C"
