#pragma once

#include "platform/web/alarm.h"
#include "platform/web/mirror.h"
#include "platform/web/presenter.h"
#include "ui/pacer.h"
#include "ui/runner.h"

#include <optional>
#include <string_view>

// The show on a web page. Like the desktop windows it only shows: it
// presents the runner's surface on the page's canvas, reports the user's
// input and the time to the runner, wakes when the runner says the next
// tick is due, and provides the beep and the end. How anything looks and
// when anything happens is the runner's. The page's scripts (js/) deliver
// the browser's events here, in the canvas's device pixels, and carry out
// what the page is asked to do (page_calls.h).

namespace platform::web {

using namespace ui;

class Page final : public Platform {
public:
    // Takes over the runner: starts it and presents the first frame at the
    // page's device pixel ratio.
    void start(Runner& runner, double devicePixelRatio);

    // The worker's timer went off, or the tab was shown again.
    void wake();
    // True where the press was on the title bar, which carries the window.
    bool pointerDown(double x, double y, int domButton, std::int16_t modifiers);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y, int domButton);
    void keyDown(std::string_view domKey, bool shift);
    void keyUp(std::string_view domKey, bool shift);
    // A button of the page's mirror was pressed (assistive technology).
    void press(int index);
    void activated(bool active);
    void rescale(double devicePixelRatio);

    // Platform
    void beep() override;
    void end() override;

private:
    Point toModel(double x, double y) const;
    void report(const Update& update);

    Runner* runner_ = nullptr;
    PageAlarm alarm_;
    std::optional<Pacer> pacer_;
    Presenter presenter_;
    Mirror mirror_;
};

} // namespace platform::web
