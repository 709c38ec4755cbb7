// Where the program's start-up goes: the steps of ui/qt/main.cpp timed one
// by one in-process, up to the end of the window's first paint, and then,
// each in a fresh process of its own, what single resources cost to load:
// the widget style, the window icon and the pictures.
//
//   quorvel_bench_startup_steps            the steps, as one line of JSON
//   quorvel_bench_startup_steps --piece P  one resource: style, icon or a
//                                          picture's resource path

#include "core/frmSynlig.h"
#include "ui/qt/platform.h"
#include "ui/qt/classic_look.h"
#include "ui/qt/window.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

std::uint32_t clockSeed()
{
    return static_cast<std::uint32_t>(Clock::now().time_since_epoch().count());
}

// Delivers the window's first expose itself, so the paint it triggers can
// be timed, then leaves the event loop.
class FirstPaint final : public QObject {
public:
    double ms = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose || !watched->isWindowType() || ms > 0)
            return false;
        const auto begun = Clock::now();
        watched->event(event);
        ms = msSince(begun);
        if (static_cast<QWindow*>(watched)->isExposed())
            QCoreApplication::exit(0);
        return true;
    }
};

int steps(int argc, char** argv)
{
    const auto begun = Clock::now();
    ui::qt::preparePlatform();
    QApplication app(argc, argv);
    const double application = msSince(begun);
    auto at = Clock::now();
    ui::qt::applyClassicLook(app);
    const double look = msSince(at);
    at = Clock::now();
    frmSynlig form(clockSeed);
    ui::qt::Window window(form, form.clientArea(), frmSynlig::caption);
    form.attach(window);
    const double build = msSince(at);
    FirstPaint paint;
    app.installEventFilter(&paint);
    at = Clock::now();
    window.start();
    const double start = msSince(at);
    at = Clock::now();
    QApplication::exec();
    const double toExpose = msSince(at) - paint.ms;
    std::printf(R"({"application_ms":%.2f,"classic_look_ms":%.2f,"form_and_window_ms":%.2f,"start_ms":%.2f,)"
                R"("wait_for_expose_ms":%.2f,"first_paint_ms":%.2f,"total_ms":%.2f})" "\n",
                application, look, build, start, toExpose, paint.ms, msSince(begun));
    return 0;
}

int piece(int argc, char** argv, std::string_view which)
{
    ui::qt::preparePlatform();
    QApplication app(argc, argv);
    const auto at = Clock::now();
    if (which == "style") {
        delete QStyleFactory::create(QStringLiteral("Windows"));
    } else if (which == "icon") {
        QIcon(QStringLiteral(":/art/quorvel.ico")).pixmap(32);
    } else if (!QPixmap(QString::fromUtf8(which.data(), static_cast<qsizetype>(which.size()))).isNull()) {
    } else {
        std::fprintf(stderr, "quorvel_bench_startup_steps: no such piece: %s\n", which.data());
        return 1;
    }
    std::printf(R"({"piece":"%s","ms":%.2f})" "\n", which.data(), msSince(at));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "--piece")
        return piece(argc, argv, argv[2]);
    return steps(argc, argv);
}
