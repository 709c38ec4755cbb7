/*
 * Listens for the X server's bell and prints one line per ring:
 *
 *     bell <seconds>.<nanoseconds>
 *
 * stamped with CLOCK_MONOTONIC when the notification arrives. The program
 * rings through QApplication::beep(), which is a core Bell request; XKB
 * reports every such request as an XkbBellNotify event to all clients that
 * asked for it, so listening needs no cooperation from the program.
 *
 * Before the first bell it prints "ready" once the server has accepted the
 * selection, so the caller knows no ring can be missed from then on.
 *
 * With --now it only prints the current CLOCK_MONOTONIC time in the same
 * format. The test scripts use it to stamp their clicks on the clock the
 * bells are stamped on; the shell has no monotonic clock of its own.
 */

#define _POSIX_C_SOURCE 200809L

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static void print_stamp(const char *label)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (label)
        printf("%s ", label);
    printf("%lld.%09ld\n", (long long)now.tv_sec, now.tv_nsec);
    fflush(stdout);
}

/* The display going away is how a run normally ends, not an error. */
static int display_gone(Display *display)
{
    (void)display;
    exit(0);
}

int main(int argc, char **argv)
{
    if (argc == 2 && strcmp(argv[1], "--now") == 0) {
        print_stamp(NULL);
        return 0;
    }
    if (argc != 1) {
        fprintf(stderr, "usage: %s [--now]\n", argv[0]);
        return 2;
    }

    int opcode = 0;
    int event_base = 0;
    int error_base = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    Display *display = XkbOpenDisplay(NULL, &event_base, &error_base, &major, &minor, NULL);
    if (!display) {
        fprintf(stderr, "bell_listener: cannot open the display or it has no XKB\n");
        return 1;
    }
    if (!XkbQueryExtension(display, &opcode, &event_base, &error_base, &major, &minor)) {
        fprintf(stderr, "bell_listener: the display has no XKB\n");
        return 1;
    }
    XSetIOErrorHandler(display_gone);
    if (!XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask)) {
        fprintf(stderr, "bell_listener: cannot select bell notifications\n");
        return 1;
    }
    /* Only after the round trip is the selection certainly in force. */
    XSync(display, False);
    printf("ready\n");
    fflush(stdout);

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != event_base)
            continue;
        const XkbEvent *xkb = (const XkbEvent *)&event;
        if (xkb->any.xkb_type == XkbBellNotify)
            print_stamp("bell");
    }
}
