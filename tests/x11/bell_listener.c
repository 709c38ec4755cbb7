/*
 * Listens for the X server's bell and prints one line per ring:
 *
 *     bell <seconds>.<nanoseconds>
 *
 * stamped with CLOCK_MONOTONIC when the notification arrives (see
 * xkb_bell.h for how a ring is heard).
 *
 * Before the first bell it prints "ready" once the server has accepted the
 * selection, so the caller knows no ring can be missed from then on.
 *
 * With --now it only prints the current CLOCK_MONOTONIC time in the same
 * format. The test scripts use it to stamp their clicks on the clock the
 * bells are stamped on; the shell has no monotonic clock of its own.
 *
 * With --close WINDOW it asks the window to close, as a window manager
 * does (WM_DELETE_WINDOW), straight to its client, and returns once the
 * server has handled the request and passed the message on.
 */

#define _POSIX_C_SOURCE 200809L

#include "xkb_bell.h"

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

static int ask_to_close(Window window)
{
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "bell_listener: cannot open the display\n");
        return 1;
    }
    XEvent event = {0};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    /* Once this round trip is back the server has sent the message on. */
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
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
    if (argc == 3 && strcmp(argv[1], "--close") == 0)
        return ask_to_close(strtoul(argv[2], NULL, 0));
    if (argc != 1) {
        fprintf(stderr, "usage: %s [--now | --close WINDOW]\n", argv[0]);
        return 2;
    }

    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "bell_listener: cannot open the display\n");
        return 1;
    }
    XSetIOErrorHandler(display_gone);
    const int xkb = xkb_bell_select(display);
    if (xkb < 0) {
        fprintf(stderr, "bell_listener: the display has no XKB bell notifications\n");
        return 1;
    }
    /* Only after the round trip is the selection certainly in force. */
    XSync(display, False);
    printf("ready\n");
    fflush(stdout);

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (xkb_bell_is_ring(&event, xkb))
            print_stamp("bell");
    }
}
