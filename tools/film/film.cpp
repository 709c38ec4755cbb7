#include "tools/film/film.h"

#include "core/headless.h"
#include "tools/film/script.h"

#include <chrono>

namespace film {

namespace {

// The smallest rectangle holding every pixel where the two surfaces differ.
ui::PixelRect changedArea(const ui::Surface& before, const ui::Surface& after)
{
    ui::PixelRect area{};
    for (int y = 0; y < after.height(); ++y) {
        const ui::Pixel* a = before.row(y);
        const ui::Pixel* b = after.row(y);
        for (int x = 0; x < after.width(); ++x) {
            if (a[x] != b[x])
                area = ui::united(area, ui::PixelRect{x, y, x + 1, y + 1});
        }
    }
    return area;
}

class Recorder {
public:
    explicit Recorder(Film& film) : film_(film) {}

    // Adds a frame for whatever the surface shows now that it did not at the
    // last frame.
    void capture(const ui::Surface& now, int atMs)
    {
        const ui::PixelRect area = shown_.empty() ? now.rect() : changedArea(shown_, now);
        if (ui::isEmpty(area))
            return;
        Frame frame{area, {}, atMs, 0};
        frame.pixels.reserve(static_cast<std::size_t>(area.x1 - area.x0) * (area.y1 - area.y0));
        for (int y = area.y0; y < area.y1; ++y)
            frame.pixels.insert(frame.pixels.end(), now.row(y) + area.x0, now.row(y) + area.x1);
        if (!film_.frames.empty())
            film_.frames.back().durationMs = atMs - film_.frames.back().startMs;
        film_.frames.push_back(std::move(frame));
        shown_ = now;
    }

    void finish(int atMs) { film_.frames.back().durationMs = atMs - film_.frames.back().startMs; }

private:
    Film& film_;
    ui::Surface shown_;
};

} // namespace

Film record()
{
    core::Headless show(script::seed);
    Film film{show.frame().width(), show.frame().height(), {}};
    Recorder recorder(film);
    const auto now = [&] {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(show.clock.now()).count());
    };
    const auto capture = [&] { recorder.capture(show.frame(), now()); };
    // Plays on to `ms`, one tick at a time, so that each tick's change gets
    // a frame at the moment it is due.
    const auto playTo = [&](int ms) {
        for (auto due = show.show.runner.nextDue(); due && *due <= std::chrono::milliseconds(ms);
             due = show.show.runner.nextDue()) {
            show.advance(static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(*due).count()) - now());
            capture();
        }
        show.advance(ms - now());
    };
    const auto clickAt = [&](const ui::Button& button, int releasedMs) {
        playTo(releasedMs - script::pressMs);
        show.press(button);
        capture();
        playTo(releasedMs);
        show.release(button);
        capture();
    };

    capture();
    clickAt(show.show.form.Command1(2), script::beginReleased);
    clickAt(show.show.form.buttOK, script::okReleased);
    playTo(script::end);
    recorder.finish(script::end);
    return film;
}

} // namespace film
