#include "platform/qt/display.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace platform::qt {

namespace {

// Qt's message handler is a plain function, so what it needs to know lives
// here: the display being opened, and the standard error to say it on.
const Displays* opening = nullptr;
int saidOn = STDERR_FILENO;

void say(const char* line)
{
    if (saidOn != STDERR_FILENO)
        dup2(saidOn, STDERR_FILENO);
    std::fputs(line, stderr);
    std::fflush(stderr);
}

// Everything Qt says goes unsaid, but for a fatal error, which it only
// raises while opening the display.
void handle(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type == QtFatalMsg)
        cannotOpen(opening ? *opening : Displays{});
}

} // namespace

[[noreturn]] void cannotOpen(const Displays& displays, const char* why)
{
    std::string line;
    if (displays.empty())
        line = "quorvel: no display to open a window on: start it from a desktop session\n";
    else
        line = "quorvel: cannot open a window on " + described(displays) + (why ? std::string(": ") + why : "") + '\n';
    say(line.c_str());
    std::_Exit(1);
}

OpeningDisplay::OpeningDisplay(const Displays& displays)
{
    if (displays.empty())
        cannotOpen(displays);
    opening = &displays;
    qInstallMessageHandler(handle);
    // What the libraries write meanwhile goes into a pipe nobody reads;
    // once it is full, further writes fail rather than wait.
    int drop[2];
    if (pipe2(drop, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    stderr_ = saidOn = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    dup2(drop[1], STDERR_FILENO);
    close(drop[1]);
    unread_ = drop[0];
}

OpeningDisplay::~OpeningDisplay()
{
    giveBackStandardError();
}

void OpeningDisplay::giveBackStandardError()
{
    if (stderr_ < 0)
        return;
    dup2(stderr_, STDERR_FILENO);
    close(stderr_);
    close(unread_);
    stderr_ = unread_ = -1;
    saidOn = STDERR_FILENO;
}

void OpeningDisplay::opened()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        cannotOpen(*opening, "it has no screen");
    // The show's colours need a true-colour screen; with fewer bits the
    // window would stay black.
    if (screen->depth() < 16)
        cannotOpen(*opening, "its screen has too few colours");
    giveBackStandardError();
}

} // namespace platform::qt
