// The show's own timers and event loop, measured in-process: the show and
// the window are built exactly as platform/qt/main.cpp builds them, in real time,
// with a TickProbe watching the window's events. The run clicks "Börja"
// itself and ends when the congratulation appears, or after a given number
// of ticks for the short run.
//
//   quorvel_bench_show [--ticks N] [--out FILE]

#include "core/show.h"
#include "show/json_report.h"
#include "show/tick_probe.h"
#include "platform/qt/alarm.h"
#include "platform/qt/application.h"
#include "platform/qt/window.h"

#include <QGuiApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTimer>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto toMs = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    return toMs(usage.ru_utime) + toMs(usage.ru_stime);
}

struct Options {
    std::size_t ticks = 0; // 0: the whole show
    QString out;
};

bool parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--ticks" && i + 1 < argc)
            options.ticks = std::strtoul(argv[++i], nullptr, 10);
        else if (arg == "--out" && i + 1 < argc)
            options.out = QString::fromLocal8Bit(argv[++i]);
        else
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        std::fputs("usage: quorvel_bench_show [--ticks N] [--out FILE]\n", stderr);
        return 2;
    }
    platform::qt::Application application(argv[0]);
    platform::qt::TimerAlarm alarm;
    platform::qt::Window window(alarm, application.termination());
    core::Show show(window);
    QObject::connect(&alarm, &platform::qt::TimerAlarm::wentOff, &window, &platform::qt::Window::wake);
    const frmSynlig& form = show.form;
    bench::TickProbe probe(form, show.runner);

    double cpuAtStart = 0;
    std::chrono::steady_clock::time_point end;
    bool ending = false;
    probe.afterTick = [&] {
        const bool done = form.boxCongrat.visible() || (options.ticks > 0 && probe.ticks().size() >= options.ticks);
        if (!done || ending)
            return;
        ending = true;
        end = std::chrono::steady_clock::now();
        // Let the last tick's repaint through before leaving.
        QTimer::singleShot(100, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    };
    QCoreApplication::instance()->installEventFilter(&probe);
    window.start(show.runner, frmSynlig::caption);
    // Half a second for the window to be shown and painted, then "Börja".
    QTimer::singleShot(500, QCoreApplication::instance(), [&] {
        cpuAtStart = cpuMs();
        probe.start();
        window.press(form.Command1(2));
    });
    if (QGuiApplication::exec() != 0 || show.runner.ended()) {
        std::fputs("quorvel_bench_show: the window ended before the show did\n", stderr);
        return 1;
    }
    const double cpuUsed = cpuMs() - cpuAtStart;

    const bench::ShowResult result = bench::analyse(probe.ticks());
    bench::RunFacts facts;
    facts.method = QStringLiteral("in-process: platform::qt::Window, real time, QPA platform \"%1\"")
                       .arg(QGuiApplication::platformName());
    facts.cpuMs = cpuUsed;
    facts.wallMs = std::chrono::duration<double, std::milli>(end - probe.startedAt()).count();
    const QByteArray json = QJsonDocument(bench::toJson(result, probe.ticks(), facts)).toJson();
    if (options.out.isEmpty()) {
        std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
        return 0;
    }
    QFile file(options.out);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size()) {
        std::fprintf(stderr, "quorvel_bench_show: cannot write %s\n", qPrintable(options.out));
        return 1;
    }
    return 0;
}
