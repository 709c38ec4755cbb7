#pragma once

#include "platform/qt/environment.h"

// Opening the display, and what the program says. Where Qt cannot open a
// display it aborts with half a dozen lines ending in advice to reinstall,
// and the libraries under it print lines of their own ("Authorization
// required..."); the program says in one line which display it could not
// open and ends with status 1 instead. Otherwise it says nothing: Qt's
// warnings are not the user's concern.

namespace platform::qt {

// Says that the window cannot be opened on `displays` (or that none is
// named), why if known, and ends the program with status 1.
[[noreturn]] void cannotOpen(const Displays& displays, const char* why = nullptr);

// While it lives Qt opens the display: what Qt says goes unsaid, and what
// is written to the standard error meanwhile is dropped. Should Qt give up
// on the display, the program says so in one line and exits with status 1.
class OpeningDisplay {
public:
    explicit OpeningDisplay(const Displays& displays);
    ~OpeningDisplay();
    OpeningDisplay(const OpeningDisplay&) = delete;
    OpeningDisplay& operator=(const OpeningDisplay&) = delete;

    // Qt has opened the display. Ends the program, as above, where the
    // display cannot show the window: no screen, or too few colours.
    // Otherwise the standard error is the user's again.
    void opened();

private:
    void giveBackStandardError();

    int stderr_ = -1;
    int unread_ = -1;
};

} // namespace platform::qt
