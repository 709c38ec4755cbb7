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
 * server has handled the request and passed the message on. With
 * --terminate PID it sends the process SIGTERM instead. Either may follow
 * --at TIME: the request goes out when CLOCK_MONOTONIC reads TIME, to the
 * tenth of a millisecond, where a shell's sleep is off by several. It
 * prints the times just before and just after the request:
 *
 *     asked <seconds>.<nanoseconds> <seconds>.<nanoseconds>
 */

#define _POSIX_C_SOURCE 200809L

#include "xkb_bell.h"

#include <signal.h>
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

static double seconds(const struct timespec *t)
{
    return (double)t->tv_sec + (double)t->tv_nsec / 1e9;
}

static void sleep_until(double at)
{
    struct timespec until;
    until.tv_sec = (time_t)at;
    until.tv_nsec = (long)((at - (double)until.tv_sec) * 1e9);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, NULL) != 0) {
    }
}

/* Asks the window to close, or the process to end, at `at` (now if 0). */
static int ask(double at, const char *how, const char *whom)
{
    Display *display = NULL;
    Window window = 0;
    XEvent event = {0};
    const int close = strcmp(how, "--close") == 0;
    if (close) {
        display = XOpenDisplay(NULL);
        if (!display) {
            fprintf(stderr, "bell_listener: cannot open the display\n");
            return 1;
        }
        window = strtoul(whom, NULL, 0);
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
        event.xclient.data.l[1] = CurrentTime;
    }
    if (at > 0)
        sleep_until(at);
    struct timespec before, after;
    clock_gettime(CLOCK_MONOTONIC, &before);
    int failed = 0;
    if (close) {
        XSendEvent(display, window, False, NoEventMask, &event);
        /* Once this round trip is back the server has sent the message on. */
        XSync(display, False);
    } else {
        failed = kill((pid_t)strtol(whom, NULL, 10), SIGTERM) != 0;
    }
    clock_gettime(CLOCK_MONOTONIC, &after);
    if (display)
        XCloseDisplay(display);
    printf("asked %.9f %.9f\n", seconds(&before), seconds(&after));
    return failed;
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
    const int timed = argc == 5 && strcmp(argv[1], "--at") == 0;
    const char *how = argc == 3 ? argv[1] : timed ? argv[3] : "";
    if ((argc == 3 || timed) && (strcmp(how, "--close") == 0 || strcmp(how, "--terminate") == 0))
        return ask(timed ? atof(argv[2]) : 0, how, argv[argc - 1]);
    if (argc != 1) {
        fprintf(stderr, "usage: %s [--now | [--at TIME] --close WINDOW | [--at TIME] --terminate PID]\n", argv[0]);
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
