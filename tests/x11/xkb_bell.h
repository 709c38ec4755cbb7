/*
 * Hearing the X server's bell from outside the program that rings it. A
 * core Bell request (what QApplication::beep and Wine's MessageBeep send)
 * is reported by XKB as an XkbBellNotify event to every client that asked
 * for it, so a listener needs no cooperation from the program. Shared by
 * the tests' bell listener and the benchmark's probe.
 */
#ifndef QUORVEL_XKB_BELL_H
#define QUORVEL_XKB_BELL_H

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

/* Asks for bell notifications; returns XKB's event type, or -1 when the
 * display has no XKB. The selection is in force once the caller has
 * synchronised with the server. */
static inline int xkb_bell_select(Display *display)
{
    int opcode = 0, event_base = 0, error_base = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &event_base, &error_base, &major, &minor))
        return -1;
    if (!XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask))
        return -1;
    return event_base;
}

static inline int xkb_bell_is_ring(const XEvent *event, int xkb_event_type)
{
    return event->type == xkb_event_type && ((const XkbAnyEvent *)event)->xkb_type == XkbBellNotify;
}

#endif
