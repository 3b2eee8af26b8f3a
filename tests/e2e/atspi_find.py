"""Finds a control of the running program over the AT-SPI bus by its
accessible name and role, as a screen reader's user would find it, and
prints where it stands on the screen ("X Y WIDTH HEIGHT"), so that a test
can click it wherever the layout puts it.

Waits (up to TIMEOUT seconds, 10 unless given) for a control that shows and
can be used: a button that is still greyed out is not clicked. With WINDOW,
only the program's window of that exact name is searched.

usage: atspi_find.py NAME ROLE [WINDOW] [TIMEOUT]
  ROLE as pyatspi names it without ROLE_, e.g. push_button
"""

import sys
import time

import pyatspi

NAME, ROLE = sys.argv[1], getattr(pyatspi, "ROLE_" + sys.argv[2].upper())
WINDOW = sys.argv[3] if len(sys.argv) > 3 else ""
TIMEOUT = float(sys.argv[4]) if len(sys.argv) > 4 else 10.0


def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def usable(node):
    states = node.getState()
    return all(states.contains(s) for s in (pyatspi.STATE_SHOWING, pyatspi.STATE_SENSITIVE))


def find():
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app.name != "Zelk Alarm":
            continue
        for window in children(app):
            if WINDOW and window.name != WINDOW:
                continue
            for node in descendants(window):
                if node.getRole() == ROLE and node.name == NAME and usable(node):
                    return node
    return None


deadline = time.monotonic() + TIMEOUT
while True:
    try:
        node = find()
    except Exception:  # the tree changes under the search: look again
        node = None
    if node is not None:
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if extents.width > 0 and extents.height > 0:
            print(extents.x, extents.y, extents.width, extents.height)
            sys.exit(0)
    if time.monotonic() >= deadline:
        print("no usable %s named %r%s" % (sys.argv[2], NAME, " in " + WINDOW if WINDOW else ""), file=sys.stderr)
        sys.exit(1)
    time.sleep(0.1)
