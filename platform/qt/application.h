#pragma once

#include "platform/qt/display.h"
#include "platform/qt/environment.h"
#include "platform/qt/termination.h"

#include <QGuiApplication>

// Qt started the one way the program starts it, for the program and for
// the benchmark that times it: the sound server the Wayland bell will use
// found before any thread starts, Qt's environment settled, polite
// terminations caught, the display opened (one line and status 1 where it
// cannot be used), and what was set only for Qt's start-up given back.

namespace platform::qt {

class Application {
public:
    explicit Application(char* program);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Termination& termination() { return termination_; }

private:
    struct SoundServerFound {
        SoundServerFound();
    };

    SoundServerFound soundServer_;
    QtEnvironment environment_;
    Termination termination_;
    OpeningDisplay opening_;
    // The program has no options: Qt sees no arguments, so none of its own
    // (-stylesheet, -qwindowtitle, -platform, ...) can change anything.
    int qtArgc_ = 1;
    char* qtArgv_[2];
    QGuiApplication qt_;
};

} // namespace platform::qt
