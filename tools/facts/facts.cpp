// Prints, as JSON, what the browser cases and the benchmarks need to know
// of the show, read from the window's own layout, timeline and moments, so
// that none of them keeps a second copy of a size, a position or a time:
//
//   width, height  the surface of the show in its classic frame, as a web
//            page shows it
//   client   the window's client area, without a frame
//   steps    the seven screens' moments (tools/stills/moments.h) as the
//            page must be played to them: clicks at surface pixels, times
//            to advance to in milliseconds after the page started, and the
//            screens to photograph
//   buttons  the middle of each button and of the frame's parts
//   beeps    when the two beeps come, in milliseconds after "Börja"
//   stages   each timed stage in order: its name, number of ticks, interval
//            and end, in milliseconds after "Börja"
//
//   show_facts > facts.json

#include "core/headless.h"
#include "screens/timeline.h"
#include "tools/stills/moments.h"

#include <cstdio>
#include <string>

namespace {

std::string point(ui::Point p)
{
    return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
}

// Plays like core::Headless, noting each click and advance as a step.
struct Recorder {
    core::Headless& real;
    core::Show& show;
    ui::VirtualClock<ui::Runner>& clock;
    std::string& steps;

    void advance(int milliseconds)
    {
        real.advance(milliseconds);
        steps += "    {\"to\": " + std::to_string(clock.now().count() / 1'000'000) + "},\n";
    }
    void click(const ui::Button& button)
    {
        steps += "    {\"click\": " + point(real.onSurface(core::Headless::middle(button))) + "},\n";
        real.click(button);
    }
};

} // namespace

int main()
{
    core::Headless show(1, ui::Decoration::Classic);
    const frmSynlig& f = show.show.form;
    const ui::Frame& frame = *show.show.runner.frame();
    const auto middleOf = [](const ui::PixelRect& r) { return ui::Point{(r.x0 + r.x1) / 2.0, (r.y0 + r.y1) / 2.0}; };
    const auto button = [&](const ui::Button& b) { return point(show.onSurface(core::Headless::middle(b))); };

    std::printf("{\n  \"width\": %d,\n  \"height\": %d,\n", frame.width(), frame.height());
    const ui::PixelRect client = ui::toPixels(frmSynlig::clientBounds);
    std::printf("  \"client\": {\"width\": %d, \"height\": %d},\n", client.width(), client.height());
    std::printf("  \"buttons\": {\n");
    std::printf("    \"begin\": %s,\n    \"cancel\": %s,\n    \"ok\": %s,\n", button(f.Command1(2)).c_str(),
                button(f.Command1(1)).c_str(), button(f.buttOK).c_str());
    std::printf("    \"close\": %s,\n    \"x\": %s,\n", button(f.Command2).c_str(), button(f.Command3).c_str());
    std::printf("    \"closeControl\": %s,\n    \"titleBar\": %s\n  },\n", point(middleOf(frame.closeControl())).c_str(),
                point(middleOf(frame.titleBar())).c_str());
    std::printf("  \"beeps\": [%d, %d],\n", screens::timeline::beeps[0], screens::timeline::beeps[1]);

    std::printf("  \"stages\": [");
    int end = 0;
    for (const screens::Stage& stage : screens::timeline::stages) {
        end += stage.ms();
        std::printf("%s{\"name\": \"%s\", \"ticks\": %d, \"intervalMs\": %d, \"end\": %d}",
                    end == stage.ms() ? "" : ", ", stage.name, stage.ticks(), stage.intervalMs, end);
    }
    std::printf("],\n");

    std::string steps;
    Recorder recorder{show, show.show, show.clock, steps};
    stills::play(recorder, [&](const char* name) { steps += std::string("    {\"shot\": \"") + name + "\"},\n"; });
    steps.erase(steps.size() - 2); // the last comma
    std::printf("  \"steps\": [\n%s\n  ]\n}\n", steps.c_str());
    return 0;
}
