#!/usr/bin/env python3
"""Prints the screen position of the centre of the first accessible object of
one role and name in the running program whose window has the caption given,
read over the accessibility bus: "X Y", as xdotool takes them.
usage: accessible_place.py WINDOW_CAPTION ROLE NAME"""
import sys

import dbus

from accessible_text import ACCESSIBLE, a11y_bus, children, describe, node

COMPONENT = "org.a11y.atspi.Component"
SCREEN_COORDINATES = 0


def find(bus, name, path, role, wanted, depth=0):
    if describe(bus, name, path) == (role, wanted):
        return name, path
    if depth < 30:
        for child in children(bus, name, path):
            found = find(bus, child[0], child[1], role, wanted, depth + 1)
            if found:
                return found
    return None


def main():
    caption, role, wanted = sys.argv[1:4]
    bus = a11y_bus()
    for name, path in children(bus, "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"):
        windows = [describe(bus, *window)[1] for window in children(bus, name, path)]
        if caption not in windows:
            continue
        found = find(bus, name, path, role, wanted)
        if found:
            component = dbus.Interface(node(bus, *found), COMPONENT)
            x, y, width, height = component.GetExtents(dbus.UInt32(SCREEN_COORDINATES))
            print(int(x + width // 2), int(y + height // 2))
            return
    sys.exit(1)


if __name__ == "__main__":
    main()
