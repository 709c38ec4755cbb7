#pragma once

#include "ui/runner.h"

#include <vector>

// The buttons of the screen on show, for screen readers. The canvas is
// only pixels to them, so the page keeps a real button for each button a
// person can see, with its caption, in the order Tab visits them, marked
// disabled where it is greyed; pressing one presses the show's button.
// The page learns of a change only when there is one.

namespace platform::web {

using namespace ui;

class Mirror {
public:
    void follow(const Runner& runner);

private:
    struct Shown {
        const Button* button;
        bool enabled;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown_;
    const Button* focused_ = nullptr;
    bool followed_ = false;
};

} // namespace platform::web
