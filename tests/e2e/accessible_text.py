#!/usr/bin/env python3
"""Prints the names of the accessible objects of one role in the running
program whose window has the caption given, read over the accessibility bus
as a screen reader reads them: one line each, in tree order.
usage: accessible_text.py WINDOW_CAPTION ROLE [PARENT_ROLE]"""
import sys

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"


def a11y_bus():
    session = dbus.SessionBus()
    launcher = session.get_object("org.a11y.Bus", "/org/a11y/bus")
    address = dbus.Interface(launcher, "org.a11y.Bus").GetAddress()
    return dbus.bus.BusConnection(str(address))


def node(bus, name, path):
    return bus.get_object(name, path, introspect=False)


def children(bus, name, path):
    return [(str(n), str(p)) for n, p in
            dbus.Interface(node(bus, name, path), ACCESSIBLE).GetChildren()]


def describe(bus, name, path):
    obj = node(bus, name, path)
    role = str(dbus.Interface(obj, ACCESSIBLE).GetRoleName())
    text = str(obj.Get(ACCESSIBLE, "Name", dbus_interface="org.freedesktop.DBus.Properties"))
    return role, text


def walk(bus, name, path, parent_role, depth=0):
    role, text = describe(bus, name, path)
    yield role, text, parent_role
    if depth < 30:
        for child in children(bus, name, path):
            yield from walk(bus, child[0], child[1], role, depth + 1)


def main():
    caption, wanted, wanted_parent = sys.argv[1], sys.argv[2], (sys.argv[3:] or [None])[0]
    bus = a11y_bus()
    for name, path in children(bus, "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"):
        windows = [describe(bus, *window)[1] for window in children(bus, name, path)]
        if caption not in windows:
            continue
        for role, text, parent in walk(bus, name, path, None):
            if role == wanted and (wanted_parent is None or parent == wanted_parent):
                print(text)


if __name__ == "__main__":
    main()
