// Watches a program from outside, on the X display in $DISPLAY, and prints
// what it saw as one line of JSON.
//
//   quorvel_xprobe startup PROGRAM
//       start it, time the mapping and the first paint of its window, close it
//   quorvel_xprobe idle SECONDS PROGRAM
//       start it, leave its window open for SECONDS, close it
//   quorvel_xprobe show PROGRAM
//       start the show, click "Börja", hear both beeps, leave the
//       congratulation and then the fault screen open a while, close it
//
// Times count from just before the fork. Peak memory and CPU time of the
// whole life come from wait4; CPU over a span from /proc/PID/stat.

#include "core/frmSynlig.h"
#include "screens/timeline.h"
#include "ui/painter.h"
#include "xprobe/process.h"
#include "xprobe/x_session.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

namespace {

using namespace std::chrono_literals;
using xprobe::Clock;

// The client pixel in the middle of a button, from the window's own layout.
struct Spot {
    int x;
    int y;
};

Spot middleOf(const ui::Button& button)
{
    const ui::PixelRect r = ui::onWindow(button);
    return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2};
}
// The congratulation and the fault screen are each watched this long.
constexpr auto screenIdle = 5s;

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

std::string endedJson(const xprobe::Ended& e)
{
    const bool clean = !e.killed && WIFEXITED(e.status) && WEXITSTATUS(e.status) == 0;
    char text[160];
    std::snprintf(text, sizeof text, R"("exit_clean":%s,"cpu_ms_life":%.1f,"maxrss_kb":%ld)", clean ? "true" : "false",
                  e.cpuMs, e.maxRssKb);
    return text;
}

struct Opened {
    Window window;
    double mapMs;
    double paintMs;
};

// Start the program and wait for its window to be mapped and painted.
Opened open(xprobe::XSession& x, Clock::time_point forked)
{
    const auto window = x.waitForMap(forked + 20s);
    if (!window)
        throw std::runtime_error("no window was mapped within 20 s");
    const double mapMs = msBetween(forked, Clock::now());
    if (!x.waitForPaint(*window, Clock::now() + 10s))
        throw std::runtime_error("the window was not painted within 10 s of its mapping");
    return {*window, mapMs, msBetween(forked, Clock::now())};
}

int startup(char** argv)
{
    xprobe::XSession x;
    const auto forked = Clock::now();
    xprobe::Process program(argv);
    const Opened o = open(x, forked);
    x.close(o.window);
    const auto ended = program.reap(10s);
    std::printf(R"({"map_ms":%.2f,"paint_ms":%.2f,%s})" "\n", o.mapMs, o.paintMs, endedJson(ended).c_str());
    return 0;
}

int idle(double seconds, char** argv)
{
    xprobe::XSession x;
    const auto forked = Clock::now();
    xprobe::Process program(argv);
    const Opened o = open(x, forked);
    const auto from = Clock::now();
    const double cpuFrom = program.cpuMs();
    x.idleUntil(from + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
    const double idleCpu = program.cpuMs() - cpuFrom;
    const double idleWall = msBetween(from, Clock::now());
    const long hwm = program.peakRssKb();
    x.close(o.window);
    const auto ended = program.reap(10s);
    std::printf(R"({"paint_ms":%.2f,"idle_cpu_ms":%.1f,"idle_wall_ms":%.1f,"vmhwm_kb":%ld,%s})" "\n", o.paintMs,
                idleCpu, idleWall, hwm, endedJson(ended).c_str());
    return 0;
}

// CPU over a span in which the program is left alone.
struct Span {
    double cpuMs;
    double wallMs;
};

Span watchIdle(xprobe::XSession& x, xprobe::Process& program)
{
    // Let the screen change settle before counting.
    x.idleUntil(Clock::now() + 500ms);
    const auto from = Clock::now();
    const double cpu = program.cpuMs();
    x.idleUntil(from + screenIdle);
    return {program.cpuMs() - cpu, msBetween(from, Clock::now())};
}

int show(char** argv)
{
    xprobe::XSession x;
    const auto forked = Clock::now();
    xprobe::Process program(argv);
    const Opened o = open(x, forked);
    x.idleUntil(Clock::now() + 500ms);

    const frmSynlig layout([] { return 0u; });
    const Spot start = middleOf(layout.Command1(2));
    const Spot ok = middleOf(layout.buttOK);
    const double cpuAtClick = program.cpuMs();
    const auto clicked = Clock::now();
    x.click(o.window, start.x, start.y);
    // The show's two beeps: the installation's end and the deletion's.
    const auto first = x.waitForBell(clicked + 60s);
    const auto second = first ? x.waitForBell(*first + 60s) : std::nullopt;
    if (!second)
        throw std::runtime_error("the show did not beep twice");
    const double showCpu = program.cpuMs() - cpuAtClick;
    const double showWall = msBetween(clicked, *second);

    const Span congratulation = watchIdle(x, program);
    x.click(o.window, ok.x, ok.y);
    const Span fault = watchIdle(x, program);
    const long hwm = program.peakRssKb();
    x.close(o.window);
    const auto ended = program.reap(10s);
    std::printf(R"({"paint_ms":%.2f,"first_beep_ms":%.2f,"second_beep_ms":%.2f,)"
                R"("first_beep_nominal_ms":%d,"second_beep_nominal_ms":%d,"show_cpu_ms":%.1f,)"
                R"("show_wall_ms":%.1f,"congratulation_cpu_ms":%.1f,"congratulation_wall_ms":%.1f,)"
                R"("fault_cpu_ms":%.1f,"fault_wall_ms":%.1f,"vmhwm_kb":%ld,%s})" "\n",
                o.paintMs, msBetween(clicked, *first), showWall, screens::timeline::beeps[0], screens::timeline::beeps[1], showCpu, showWall, congratulation.cpuMs,
                congratulation.wallMs, fault.cpuMs, fault.wallMs, hwm, endedJson(ended).c_str());
    return 0;
}

int usage()
{
    std::fputs("usage: quorvel_xprobe startup PROGRAM | idle SECONDS PROGRAM | show PROGRAM\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return usage();
    const std::string_view mode = argv[1];
    try {
        if (mode == "startup")
            return startup(argv + 2);
        if (mode == "show")
            return show(argv + 2);
        if (mode == "idle" && argc >= 4)
            return idle(std::atof(argv[2]), argv + 3);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvel_xprobe %s: %s\n", argv[1], e.what());
        return 1;
    }
    return usage();
}
