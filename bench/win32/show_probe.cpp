// The Windows program's timers and message loop, measured in-process under
// the real clock: the window, runner and form are put together as
// platform/win32/main.cpp does, but the form's events pass through a probe that
// stamps the click on "Börja" and every tick with the performance counter
// the binding keeps time by. The run clicks "Börja" itself half a second
// after the window opens and closes the window when the congratulation
// appears, or after N ticks.
//
//   quorvel_bench_show.exe [--ticks N]
//
// Prints "click 0", then "tick TIMER NANOSECONDS" a line, counted from the
// click; bench/wine_report.py makes the table.

#include "core/show.h"
#include "platform/win32/window.h"
#include "platform/win32/window_class.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long long counterNs()
{
    LARGE_INTEGER f, c;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&c);
    return (c.QuadPart / f.QuadPart) * 1'000'000'000LL + (c.QuadPart % f.QuadPart) * 1'000'000'000LL / f.QuadPart;
}

HWND showWindow()
{
    return FindWindowW(platform::win32::windowClass, nullptr);
}

// The middle of "Börja", in client pixels at 100 %, from the window's layout.
LPARAM beginAt = 0;

class Probe final : public ui::Events {
public:
    Probe(frmSynlig& form, std::size_t stopAfter) : form_(form), stopAfter_(stopAfter) {}

    void created() override
    {
        form_.created();
        // A thread timer: its callback runs from the message loop, as a
        // user's click would arrive.
        const ui::PixelRect begin = ui::onWindow(form_.Command1(2));
        beginAt = MAKELPARAM((begin.x0 + begin.x1) / 2, (begin.y0 + begin.y1) / 2);
        SetTimer(nullptr, 0, 500, &Probe::clickBegin);
    }
    void mouseDown(std::int16_t b, std::int16_t s, float x, float y) override { form_.mouseDown(b, s, x, y); }
    void click(const ui::Button& button) override
    {
        if (&button == &form_.Command1(2)) {
            clickedAt_ = counterNs();
            std::printf("click 0\n");
        }
        form_.click(button);
    }
    void tick(const ui::Timer& timer) override
    {
        const long long at = counterNs() - clickedAt_;
        form_.tick(timer);
        std::printf("tick %s %lld\n", timer.name(), at);
        if (++ticks_ == stopAfter_ || form_.boxCongrat.visible())
            PostMessageW(showWindow(), WM_CLOSE, 0, 0);
    }

private:
    static void CALLBACK clickBegin(HWND, UINT, UINT_PTR id, DWORD)
    {
        KillTimer(nullptr, id);
        PostMessageW(showWindow(), WM_LBUTTONDOWN, MK_LBUTTON, beginAt);
        PostMessageW(showWindow(), WM_LBUTTONUP, 0, beginAt);
    }

    frmSynlig& form_;
    std::size_t stopAfter_;
    std::size_t ticks_ = 0;
    long long clickedAt_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    std::size_t stopAfter = 0;
    if (argc == 3 && std::strcmp(argv[1], "--ticks") == 0) {
        stopAfter = std::strtoul(argv[2], nullptr, 10);
    } else if (argc != 1) {
        std::fputs("usage: quorvel_bench_show.exe [--ticks N]\n", stderr);
        return 2;
    }
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    platform::win32::Window window(instance, frmSynlig::caption);
    frmSynlig form(core::clockSeed);
    Probe probe(form, stopAfter);
    ui::Runner runner(probe, form.clientArea(), window);
    form.attach(runner.host());
    const int status = window.run(runner);
    std::fflush(stdout);
    return status;
}
