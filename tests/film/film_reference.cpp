// What the film must show, worked out without the film's recorder:
// film_reference OUTPUT_FOLDER writes, for chosen moments of the film's
// script, the window as the painter paints it at that virtual time
// (<ms>.png), and expected.txt with the number of frames and the total
// duration the film must have.

#include "core/headless.h"
#include "screens/timeline.h"
#include "tools/film/script.h"
#include "platform/qt/surface_image.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

namespace script = film::script;
namespace timeline = screens::timeline;

int nowMs(const core::Headless& show)
{
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(show.clock.now()).count());
}

// The window at `ms` of the film: the show played from the start, with the
// script's presses and releases at their times.
QImage windowAt(int ms)
{
    core::Headless show(script::seed);
    const ui::Button& begin = show.show.form.Command1(2);
    const ui::Button& ok = show.show.form.buttOK;
    struct Step {
        int ms;
        bool press;
        const ui::Button& button;
    };
    const std::array<Step, 4> steps{{{script::beginReleased - script::pressMs, true, begin},
                                     {script::beginReleased, false, begin},
                                     {script::okReleased - script::pressMs, true, ok},
                                     {script::okReleased, false, ok}}};
    for (const Step& step : steps) {
        if (step.ms > ms)
            break;
        show.advance(step.ms - nowMs(show));
        step.press ? show.press(step.button) : show.release(step.button);
    }
    show.advance(ms - nowMs(show));
    const ui::Surface& s = show.frame();
    return platform::qt::imageOf(s).copy();
}

// The binary stage's ticks that give a row the pattern it already shows,
// counted from the rows' captions. They change no pixel, so they make no
// frame.
int unchangedBinaryTicks()
{
    core::Headless show(script::seed);
    show.playTo(timeline::installationEnd);
    int unchanged = 0;
    for (int tick = 1; tick < timeline::binary.ticks(); ++tick) {
        std::array<std::string, 12> before;
        for (int row = 0; row < 12; ++row)
            before[row] = show.show.form.labBin(row).caption();
        show.advance(timeline::binary.intervalMs);
        bool same = true;
        for (int row = 0; row < 12; ++row)
            same = same && before[row] == show.show.form.labBin(row).caption();
        unchanged += same;
    }
    return unchanged;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: film_reference OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    const int stages = script::beginReleased;
    const std::array moments{
        1000,                                                                      // the start screen
        script::beginReleased - 1,                                                 // "Börja" held down
        stages + 5 * timeline::scan.intervalMs + 10,                               // the scan, five lines
        stages + timeline::scanEnd + 37 * timeline::installation.intervalMs,       // on an installation tick
        stages + timeline::installationEnd,                                        // the binary box appears
        stages + timeline::installationEnd + 1 * timeline::binary.intervalMs,      // its first rows change
        stages + timeline::installationEnd + 2 * timeline::binary.intervalMs,
        stages + timeline::installationEnd + 117 * timeline::binary.intervalMs + 49,
        stages + timeline::binaryEnd + 64 * timeline::deletion.intervalMs + 199,   // the deletion
        script::stagesEnd,                                                         // the congratulation
        script::okReleased - 1,                                                    // "OK" held down
        script::okReleased,                                                        // the fault screen
        script::end - 1,                                                           // its last moment
    };
    for (const int ms : moments) {
        const QString path = out.filePath(QStringLiteral("%1.png").arg(ms));
        if (!windowAt(ms).save(path)) {
            std::fprintf(stderr, "film_reference: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }

    // A frame for the start screen, for each button pushed in and let go,
    // and for every tick of the timed stages that changes a pixel.
    int ticks = 0;
    for (const screens::Stage& stage : timeline::stages)
        ticks += stage.ticks();
    const int frames = 1 + 2 + ticks + 2 - unchangedBinaryTicks();
    std::ofstream expected(out.filePath(QStringLiteral("expected.txt")).toStdString());
    expected << "frames " << frames << "\nduration " << 3 * script::screenMs + timeline::deletionEnd << "\n";
    return expected.flush() ? 0 : 1;
}
