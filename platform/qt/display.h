#pragma once

// Opening the display. Where Qt cannot open one it aborts with half a dozen
// lines ending in advice to reinstall; the program says in one line which
// display it could not open and ends with status 1 instead.

namespace platform::qt {

// Whether the environment names a display, or a platform, to open a window
// on. An empty name names nothing.
bool displayNamed();

// While it lives, what Qt says is held back. Should Qt give up on the
// display meanwhile, the program prints one line naming it and exits with
// status 1; once finished, what was held back is said as usual.
class OpeningDisplay {
public:
    OpeningDisplay();
    ~OpeningDisplay();
    OpeningDisplay(const OpeningDisplay&) = delete;
    OpeningDisplay& operator=(const OpeningDisplay&) = delete;

    void finish();
};

} // namespace platform::qt
