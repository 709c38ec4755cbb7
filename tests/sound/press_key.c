/* Presses a key on the X display and lets it go a tenth of a second later,
 * as a person would, through the XTEST extension; then prints
 *
 *     released BEFORE AFTER
 *
 * the CLOCK_MONOTONIC times just before the release was sent and just
 * after the X server had handled it. A button pressed by the key clicks on
 * the release, so the click came between the two, however slowly this
 * program was scheduled.
 *
 *   press_key KEYSYM      (space, Return, ...)
 */

#define _POSIX_C_SOURCE 200809L

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <stdio.h>
#include <time.h>

static double monotonic(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: press_key KEYSYM\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "press_key: cannot open the display\n");
        return 1;
    }
    const KeySym sym = XStringToKeysym(argv[1]);
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
    int event, error, major, minor;
    if (!code || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        fprintf(stderr, "press_key: no key %s, or no XTEST\n", argv[1]);
        return 1;
    }
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XSync(display, False);
    nanosleep(&(struct timespec){.tv_nsec = 100000000}, NULL);
    const double before = monotonic();
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XSync(display, False);
    const double after = monotonic();
    printf("released %.6f %.6f\n", before, after);
    XCloseDisplay(display);
    return 0;
}
