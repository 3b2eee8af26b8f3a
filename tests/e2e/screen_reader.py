"""What a screen reader finds in the running program, read over the AT-SPI bus
as Orca reads it (run by screen_reader.sh with Debian's /usr/bin/python3 and
pyatspi, on the test's private buses).

The program was started with one enabled alarm whose message and picture are
given on the command line, a wait time of WAIT seconds, and the first-run
default for the rest. This script acts only as a reader's user does, through
the accessible actions: it opens the preferences from the clock window, opens
the alarm in the editor and leaves it, lets the alarm ring with Test, and
closes the alarm dialog with its Close button. It fails, with a message, at
the first thing a reader would miss:

  - the clock window is a frame named "Zelk Alarm" whose two buttons take
    the focus;
  - the number and time fields are spin buttons with their values and ranges;
  - the alarms in the preferences' list are check boxes whose mark Space
    changes, each change sent from the item;
  - the alarm dialog announces itself as an alert carrying the message, and
    something that takes the focus has it (the alert itself during the wait,
    then Close); Tab goes round Snooze and Close, its picture has a name, and
    the label that shows the message is related to the alert, so that the
    message is said once.

usage: screen_reader.py MESSAGE PICTURE_NAME WAIT
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

MESSAGE, PICTURE_NAME, WAIT = sys.argv[1], sys.argv[2], int(sys.argv[3])

events = []


def fail(text):
    print("FAIL: " + text, file=sys.stderr)
    sys.exit(1)


def pump(seconds, until=None):
    """Lets events arrive for up to `seconds`; true once `until` holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        if until is not None and until():
            return True
        time.sleep(0.05)
    return until() if until is not None else True


def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def has_state(node, state):
    return node.getState().contains(state)


def describe(node):
    return "[%s] %r" % (node.getRoleName(), node.name)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.name == "Zelk Alarm":
            return app
    return None


def wait_for(what, find, seconds=20):
    found = []

    def look():
        try:
            result = find()
        except Exception:  # a window going while it is read
            result = None
        if result is not None:
            found.append(result)
            return True
        return False

    if not pump(seconds, look):
        fail(what)
    return found[0]


def window(app, role, name):
    for node in children(app):
        if node.getRole() == role and node.name == name:
            return node
    return None


def find(node, role, name):
    for child in descendants(node):
        if child.getRole() == role and child.name == name:
            return child
    return None


def button(parent, name):
    node = find(parent, pyatspi.ROLE_PUSH_BUTTON, name)
    if node is None:
        fail("%s has no button %r" % (describe(parent), name))
    return node


def press(node):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == "Press":
            actions.doAction(i)
            return
    fail(describe(node) + " has no Press action")


def on_event(event):
    try:
        events.append((event.type, event.source, event.detail1))
    except Exception:
        pass


def inside(node, ancestor):
    while node is not None:
        if node == ancestor:
            return True
        node = node.parent
    return False


def key(name):
    """Presses a key as the user does, into the window that has the focus."""
    subprocess.run(["xdotool", "key", name], check=True, timeout=10)


def focused_after(start):
    """The last object that took the focus after events[start:], or None."""
    taken = [s for k, s, d in events[start:] if k == "object:state-changed:focused" and d == 1]
    return taken[-1] if taken else None


# The list's items are check boxes: a reader reads a focused check box's
# change of its mark ("checked", "not checked"), where it reads a focused
# list item by its expanded state alone and says nothing as Space toggles it.
ITEM_ROLE = pyatspi.ROLE_CHECK_BOX


def lands_on_item(start, alarms, what):
    """Fails unless the focus, once it settled, is on a selected item of the
    list: what a reader reads on entering the list."""
    def settled():
        node = focused_after(start)
        if node is None or node.getRole() != ITEM_ROLE or not inside(node, alarms):
            return None
        # Nothing took the focus from it meanwhile.
        time.sleep(0.3)
        pump(0.2)
        return node if focused_after(start) == node else None

    node = wait_for("%s, the focus went last to %s, not to an item of the list" % (
        what, describe(focused_after(start)) if focused_after(start) is not None else "nothing"), settled, 10)
    if not has_state(node, pyatspi.STATE_SELECTED):
        fail("%s, the list's focused item %s is not selected" % (what, describe(node)))
    return node


pyatspi.Registry.registerEventListener(on_event, "window:activate", "object:state-changed:focused",
                                       "object:state-changed:checked", "object:state-changed:selected",
                                       "object:property-change:accessible-name",
                                       "object:property-change:accessible-description")

app = wait_for("the program does not show on the accessibility bus", application)

# The clock window: a named frame with two buttons that take the focus.
clock = wait_for(
    "the clock window is not a frame named \"Zelk Alarm\"; the program shows "
    + ", ".join(describe(n) for n in children(app)),
    lambda: window(app, pyatspi.ROLE_FRAME, "Zelk Alarm"))
buttons = [n for n in descendants(clock) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
names = [b.name for b in buttons]
if names != ["Reset Alarm", "Preferences"]:
    fail("the clock window's buttons are %r" % names)
for node in buttons:
    if not has_state(node, pyatspi.STATE_FOCUSABLE):
        fail(describe(node) + " in the clock window cannot take the focus")

# The countdown: the Reset button keeps its name, and tells the time left as
# its description when asked, without sending the reader a change each second.
reset = buttons[0]
start = len(events)
first_left = reset.description
pump(2.5)
changes = [k for k, s, _ in events[start:] if k.startswith("object:property-change:") and s == reset]
if changes:
    fail("in 2.5 s of countdown the Reset button sent the reader %d changes: %r" % (len(changes), sorted(set(changes))))
if reset.name != "Reset Alarm":
    fail("during the countdown the Reset button is named %r" % reset.name)
if not first_left or reset.description == first_left:
    fail("the Reset button does not tell the time left when asked: %r, then %r" % (first_left, reset.description))

# The clock window's menu: a menu in the tree, under the program, whose items
# have their place in it. Shift+F10 alone opens it with its first item
# selected and focused, which a reader says; Down then reads each item as a
# menu item, "Start with the Session" as one that can be checked, and checked
# once it is switched on. (Qt's bridge of this release has neither a check
# menu item nor the checkable state, so a check box is how such an item can
# say it.)
MENU_ITEM_ROLES = (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_CHECK_BOX)


def checkable(node):
    return node.getRole() in (pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_CHECK_BOX) \
        or has_state(node, pyatspi.STATE_CHECKABLE)


def open_menu():
    """Opens the menu with Shift+F10 alone; its first item, focused."""
    start = len(events)
    key("shift+F10")

    def menu_item_focused():
        node = focused_after(start)
        return node if node is not None and node.getRole() in MENU_ITEM_ROLES else None

    entry = wait_for("Shift+F10 gave no item of a menu the focus; the focus went to %s" % (
        describe(focused_after(start)) if focused_after(start) is not None else "nothing"), menu_item_focused, 10)
    # Nothing the menu's opening sends after it (the window under it told
    # active, say) takes a reader away from the item.
    pump(0.5)
    last = max((i for i, (k, s, d) in enumerate(events) if i >= start and (
        (k == "object:state-changed:focused" and d == 1) or k == "window:activate")), default=-1)
    if last < 0 or events[last][1] != entry:
        fail("as the menu opened, a reader was taken from its item %s to %s (%s)" % (
            describe(entry), describe(events[last][1]), events[last][0]))
    if not has_state(entry, pyatspi.STATE_SELECTED) or not any(
            k == "object:state-changed:selected" and s == entry and d == 1 for k, s, d in events[start:]):
        fail("Shift+F10 focused the menu's item %s without selecting it" % describe(entry))
    return entry


def item_named(name):
    """Moves down the open menu to the item named so; that item."""
    for _ in range(12):
        start = len(events)
        key("Down")
        node = wait_for("Down in the menu gave no item the focus",
                        lambda: focused_after(start) if focused_after(start) is not None
                        and focused_after(start).getRole() in MENU_ITEM_ROLES else None, 10)
        if node.name == name:
            return node
        if checkable(node):
            fail("the menu's item %s says it can be checked" % describe(node))
    fail("Down never reached the menu's item %r" % name)


def close_menu(menu):
    wait_for("the menu did not close",
             lambda: True if not has_state(menu, pyatspi.STATE_SHOWING) or menu.getIndexInParent() < 0 else None, 10)


entry = open_menu()
menu = entry.parent
if menu is None or menu.getRole() not in (pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU):
    fail("the menu's item %s is not in a menu but in %s" % (describe(entry), describe(menu) if menu else "nothing"))
if menu.parent is None or menu.parent != app or menu.getIndexInParent() < 0 \
        or app.getChildAtIndex(menu.getIndexInParent()) != menu:
    fail("the clock window's menu is not in the program's tree (its parent is %s, its index %d)" % (
        describe(menu.parent) if menu.parent is not None else "nothing", menu.getIndexInParent()))
if [n.name for n in children(menu) if n.getRole() != pyatspi.ROLE_SEPARATOR][:1] != [entry.name] \
        or entry.getIndexInParent() != 0:
    fail("the focused item %s is not the menu's first (index %d)" % (describe(entry), entry.getIndexInParent()))
for checked in (False, True):
    session = item_named("Start with the Session")
    if session.getIndexInParent() < 0 or menu.getChildAtIndex(session.getIndexInParent()) != session:
        fail("the menu's item %s has no place in the menu (its index %d)" % (
            describe(session), session.getIndexInParent()))
    if not checkable(session):
        fail("the menu's item %s does not say that it can be checked (%s)" % (
            describe(session), ",".join(pyatspi.stateToString(s) for s in session.getState().getStates())))
    if has_state(session, pyatspi.STATE_CHECKED) != checked:
        fail("the menu's item %s says it is %s while the program starts %s the session" % (
            describe(session), "checked" if not checked else "not checked", "with" if checked else "without"))
    if not checked:
        key("Return")  # switched on, then read again
        close_menu(menu)
        open_menu()
    else:
        key("Return")  # and off again
        close_menu(menu)

# The preferences: spin buttons with values and ranges.
opened = len(events)
press(buttons[1])
prefs = wait_for("Preferences did not open the preferences",
                 lambda: window(app, pyatspi.ROLE_DIALOG, "Zelk Alarm Preferences"))


def spin(name):
    node = find(prefs, pyatspi.ROLE_SPIN_BUTTON, name)
    if node is None:
        fail("no spin button %r; the spin buttons are %r" % (
            name, [n.name for n in descendants(prefs) if n.getRole() == pyatspi.ROLE_SPIN_BUTTON]))
    value = node.queryValue()
    return node, value.currentValue, value.minimumValue, value.maximumValue


def expect_spin(name, value, minimum, maximum):
    node, current, low, high = spin(name)
    if (current, low, high) != (value, minimum, maximum):
        fail("%s reports %s [%s..%s], not %s [%s..%s]" % (describe(node), current, low, high, value, minimum, maximum))
    if not has_state(node, pyatspi.STATE_FOCUSABLE):
        fail(describe(node) + " cannot take the focus")


expect_spin("Wait Time in seconds", WAIT, 0, 100)
expect_spin("Snooze in minutes", 10, 1, 120)

# The alarm in the editor: its times and numbers, then back to the list.
alarms = find(prefs, pyatspi.ROLE_LIST, "Alarms")
if alarms is None:
    fail("the preferences have no list named Alarms")
# The list has the focus as the preferences open, and with it its first item.
item = next(children(alarms), None)
if item is None:
    fail("the list of alarms is empty")
if item.getRole() != ITEM_ROLE:
    fail("the alarm in the list is %s (%s), not a check box a reader reads the mark of" % (
        describe(item), ",".join(pyatspi.stateToString(s) for s in item.getState().getStates())))
wait_for("the alarm in the list is not selected: %s, actions %r" % (
    ",".join(pyatspi.stateToString(s) for s in item.getState().getStates()),
    [item.queryAction().getName(i) for i in range(item.queryAction().nActions)]),
    lambda: True if has_state(item, pyatspi.STATE_SELECTED) else None, 10)
lands_on_item(opened, alarms, "as the preferences opened")

# Space switches the alarm off and on again, and a reader hears each change
# of the check mark from the item.
for checked in (0, 1):
    start = len(events)
    key("space")
    wait_for("Space on the list's item sent no change of its check mark to the reader (%s)" % (
        "off" if checked == 0 else "on"),
        lambda: True if any(k == "object:state-changed:checked" and d == checked and s == item
                            for k, s, d in events[start:]) else None, 10)
    if has_state(item, pyatspi.STATE_CHECKED) != bool(checked):
        fail("after Space the item is %s checked" % ("not" if checked else "still"))

# Tab goes from the list to its commands, Shift+Tab back to the list's item.
start = len(events)
key("Tab")
wait_for("Tab from the list did not reach Add; the focus went to %s" % (
    describe(focused_after(start)) if focused_after(start) is not None else "nothing"),
    lambda: True if focused_after(start) is not None and focused_after(start).name == "Add"
    and focused_after(start).getRole() == pyatspi.ROLE_PUSH_BUTTON else None, 10)
start = len(events)
key("shift+Tab")
lands_on_item(start, alarms, "back from Add with Shift+Tab")

press(button(prefs, "Edit"))
wait_for("Edit did not show the alarm's start time",
         lambda: True if spin("Start")[1] == 8 * 60 else None)
expect_spin("Start", 8 * 60, 0, 24 * 60 - 1)
expect_spin("End Time", 17 * 60, 0, 24 * 60 - 1)
expect_spin("Repeat every so many minutes", 15, 1, 600)
expect_spin("Auto Dismiss after so many seconds", 0, 0, 3599)
start = len(events)
press(button(prefs, "Cancel"))
lands_on_item(start, alarms, "back from the editor")

# A row added and dropped again leaves the list's item as the reader knew it.
press(button(prefs, "Add"))
wait_for("Add put no new alarm in the list (it has %d items)" % alarms.childCount,
         lambda: True if alarms.childCount == 2 else None)
start = len(events)
press(button(prefs, "Cancel"))
if lands_on_item(start, alarms, "back from adding an alarm with Cancel") != item \
        or [n.name for n in children(alarms)] != [item.name]:
    fail("after an added alarm was dropped the list holds %r" % [describe(n) for n in children(alarms)])

# The ring: an alert carrying the message, a control with the focus.
events.clear()
press(button(prefs, "Test"))


def alert_activated():
    for kind, source, _ in events:
        if kind == "window:activate" and source.getRole() == pyatspi.ROLE_ALERT:
            return source
    return None


alert = wait_for(
    "no alert was activated when the alarm rang; the windows activated were "
    + repr([describe(s) for k, s, _ in events if k == "window:activate"]),
    alert_activated, 30)
if alert.name != "Zelk Alarm" or alert.description != MESSAGE:
    fail("the alert is %s with the description %r, not the message %r" % (describe(alert), alert.description, MESSAGE))
# The message is said once: a reader takes an alert's text from its labels
# that are related to nothing and then adds its description, so the label
# that shows the message is related to the alert, and is still there for a
# reader that reads the alert's contents.
shown = [n for n in descendants(alert) if n.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC)
         and n.name == MESSAGE and has_state(n, pyatspi.STATE_SHOWING)]
if not shown:
    fail("the alert shows its message in no label: %r" % [describe(n) for n in descendants(alert)])
for label in shown:
    if not label.getRelationSet():
        fail("the alert's label %s is related to nothing, so a reader says the message twice, from the label "
             "and from the alert's description" % describe(label))


def focused_inside():
    for kind, source, detail in events:
        if kind == "object:state-changed:focused" and detail == 1 and inside(source, alert):
            return source
    return None


first = wait_for("nothing inside the alert got the focus", focused_inside, 10)
# During the wait the alert itself holds the focus: a reader says the alert
# with its message once, and does not read the message again from a label
# that cannot take the focus.
if WAIT > 0 and first != alert:
    fail("during the wait the focus went to %s, not to the alert" % describe(first))
if not has_state(first, pyatspi.STATE_FOCUSABLE):
    fail("the focus went to %s, which cannot take it" % describe(first))

picture = [n for n in descendants(alert) if n.getRole() == pyatspi.ROLE_IMAGE]
if [p.name for p in picture] != [PICTURE_NAME]:
    fail("the alert's pictures are %r, not one named %r" % ([describe(p) for p in picture], PICTURE_NAME))

close = wait_for("the alert's Close button did not take the focus once the wait was over",
                 lambda: next((s for k, s, d in events if k == "object:state-changed:focused" and d == 1
                               and inside(s, alert) and s.getRole() == pyatspi.ROLE_PUSH_BUTTON
                               and s.name == "Close"), None),
                 WAIT + 10)
# Tab goes round the two buttons.
for name in ("Snooze", "Close"):
    start = len(events)
    key("Tab")
    wait_for("Tab in the alert did not reach %s; the focus went to %s" % (
        name, describe(focused_after(start)) if focused_after(start) is not None else "nothing"),
        lambda: True if focused_after(start) is not None and focused_after(start).name == name
        and focused_after(start).getRole() == pyatspi.ROLE_PUSH_BUTTON else None, 10)
press(close)
wait_for("Close did not close the alarm dialog",
         lambda: True if window(app, pyatspi.ROLE_ALERT, "Zelk Alarm") is None
         or not has_state(window(app, pyatspi.ROLE_ALERT, "Zelk Alarm"), pyatspi.STATE_SHOWING) else None)
print("PASS")
