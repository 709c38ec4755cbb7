#!/usr/bin/python3
"""The program's window as a screen reader reads it, over AT-SPI.

    screen_reader.py enable         tells the desktop a screen reader runs
    screen_reader.py buttons        one line per push button of the program:
                                    NAME<tab>showing|hidden
    screen_reader.py press NAME     presses the button through its action

Exits 1 while the program is not (yet) on the accessibility bus.
"""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402


def enable():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    value = GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True)))
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set", value, None,
                  Gio.DBusCallFlags.NONE, 5000, None)


def program():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "quorvel":
            return app
    return None


def buttons(node):
    if node.get_role() == Atspi.Role.PUSH_BUTTON:
        yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from buttons(child)


def main(argv):
    if argv[1:] == ["enable"]:
        enable()
        return 0
    app = program()
    if app is None:
        return 1
    found = list(buttons(app))
    if not found:
        return 1
    if argv[1:] == ["buttons"]:
        for b in found:
            showing = b.get_state_set().contains(Atspi.StateType.SHOWING)
            print(f"{b.get_name()}\t{'showing' if showing else 'hidden'}")
        return 0
    if len(argv) == 3 and argv[1] == "press":
        for b in found:
            if b.get_name() == argv[2]:
                actions = b.get_action_iface()
                names = [actions.get_action_name(i) for i in range(actions.get_n_actions())]
                try:
                    return 0 if actions.do_action(names.index("Press")) else 2
                except GLib.Error as error:
                    # A press that ends the program may end it before its
                    # answer has left; the caller sees whether it ended.
                    return 0 if "disconnected" in error.message else 2
        return 2
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
