#!/usr/bin/python3
"""What a screen reader gets from vordana over AT-SPI: the accessible tree
of the main window and of the About sheet, the language buttons' action,
and the name change spoken when Ctrl+1 or Ctrl+2 changes the direction.

Run by screen_reader.sh, which starts the program on the sample dictionary
on a display and a session bus of their own; writes the dumps to the file
named by its first argument and exits 1 naming the first fault. The
second argument is the sample's Romanian to English file."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

dump_file = open(sys.argv[1], "w")


def first_headword(path):
    """The first headword of a dictionary file in vordana's order: by bytes,
    with only A to Z folded."""
    fold = bytes.maketrans(b"ABCDEFGHIJKLMNOPQRSTUVWXYZ", b"abcdefghijklmnopqrstuvwxyz")
    words = []
    with open(path, "rb") as lines:
        for line in lines:
            head, colon, _ = line.partition(b":")
            if colon and head.strip():
                words.append(head.strip())
    return min(words, key=lambda word: word.translate(fold)).decode("utf-8")


def fail(message):
    print("screen reader test: " + message, file=sys.stderr)
    dump_file.close()
    sys.exit(1)


def wait_for(what, find, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:
            found = None
        if found:
            return found
        # Events that update what pyatspi knows arrive through the main loop.
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(0.1)
    fail("gave up waiting for " + what)


def role(node):
    return node.getRoleName()


def states(node):
    names = []
    for state in sorted(node.getState().getStates()):
        names.append(pyatspi.stateToString(state))
    return names


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def dump(node, depth=0, lines=None):
    """role "name" [states], a line each, indented by depth."""
    if lines is None:
        lines = []
    wanted = [s for s in states(node) if s in ("checked", "checkable", "focused", "focusable", "editable")]
    lines.append("  " * depth + '%s "%s" %s' % (role(node), node.name, " ".join(wanted)))
    if role(node) != "list":  # the items of the word list are many
        for child in children(node):
            dump(child, depth + 1, lines)
    return lines


def find(node, predicate):
    if predicate(node):
        return node
    if role(node) == "list":
        return None
    for child in children(node):
        found = find(child, predicate)
        if found:
            return found
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.name == "vordana":
            return app
    return None


def frames():
    return [child for child in children(application()) if role(child) == "frame"]


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def key(keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True)


# --- The main window.
app = wait_for("vordana on the accessibility bus", application)
main = wait_for("the main window's frame", lambda: next(iter(frames()), None))
wait_for("the words of the sample in the list",
         lambda: find(main, lambda n: role(n) == "list" and n.name == "Words in English"))
lines = dump(main)
dump_file.write("The main window:\n" + "\n".join(lines) + "\n\n")
if role(main) != "frame" or main.name != "vordana":
    fail('the main window is a %s named "%s", not a frame named "vordana"' % (role(main), main.name))

group = find(main, lambda n: n.name == "Select Source Language")
if group is None or role(group) != "panel":
    fail("the language group is not a panel named by its caption")
buttons = children(group)
if [(role(b), b.name) for b in buttons] != [("radio button", "English"), ("radio button", "Română")]:
    fail("the language group holds %s" % [(role(b), b.name) for b in buttons])
english, romanian = buttons
if not checked(english) or checked(romanian):
    fail("English is not the only language checked at start")
for button in buttons:
    labels = [target.name for relation in button.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for target in [relation.getTarget(i) for i in range(relation.getNTargets())]]
    if labels != ["Select Source Language"]:
        fail("%s is labelled by %s, not by its group" % (button.name, labels))
words = find(main, lambda n: role(n) == "list")
translations = find(main, lambda n: n.name == "Translations")
if translations is None or role(translations) != "text":
    fail("the translation box is not a text named Translations")

# --- The action of the second language's button: a click.
action = romanian.queryAction()
names = [action.getName(i) for i in range(action.nActions)]
if not names or names[0].lower() not in ("press", "click"):
    fail("the language button's actions are %s" % names)
action.doAction(0)
wait_for("Română checked by its action", lambda: checked(romanian) and not checked(english))
wait_for("the list renamed for Română", lambda: words.name == "Words in Română")
first_word = words.getChildAtIndex(0)
if first_word is None or first_word.name != first_headword(sys.argv[2]):
    fail("after the action the list begins with %s, not the Romanian words" %
         (first_word.name if first_word else "nothing"))

# --- Ctrl+1 and Ctrl+2 with the focus in the list: the new name is told.
heard = []


def on_name(event):
    if event.source == words:
        heard.append(event.source.name)


pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
# Tab from Quit, where the focus starts, as a person reaches the list.
key("Tab")
wait_for("the focus on the list", lambda: words.getState().contains(pyatspi.STATE_FOCUSED))
loop = GLib.MainLoop()


def press(keys):
    key(keys)
    return False


GLib.timeout_add(300, press, "ctrl+1")
GLib.timeout_add(1300, press, "ctrl+2")
GLib.timeout_add(2300, press, "ctrl+1")
GLib.timeout_add(4000, loop.quit)
loop.run()
pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")
dump_file.write("Names told for the list on ctrl+1, ctrl+2, ctrl+1: %s\n\n" % heard)
if heard != ["Words in English", "Words in Română", "Words in English"]:
    fail("on Ctrl+1, Ctrl+2, Ctrl+1 the list's name changes told were %s" % heard)
if not checked(english) or checked(romanian):
    fail("after Ctrl+1 English is not the only language checked")

# --- The About sheet.
key("alt+a")
sheet = wait_for("the About sheet's frame", lambda: next(iter(f for f in frames() if f != main), None))
lines = dump(sheet)
dump_file.write("The About sheet:\n" + "\n".join(lines) + "\n")
if role(sheet) != "frame":
    fail("the About sheet is a %s, not a frame" % role(sheet))
tabs = find(sheet, lambda n: role(n) == "page tab list")
tab_names = [t.name for t in children(tabs) if role(t) == "page tab"] if tabs else None
if tab_names != ["Version", "Authors", "Thanks to"]:
    fail("the About sheet's tabs are %s" % tab_names)


def push_buttons(node, found=None):
    found = [] if found is None else found
    if role(node) == "push button" and node.getState().contains(pyatspi.STATE_SHOWING):
        found.append(node.name)
    for child in children(node):
        if role(child) != "page tab list":
            push_buttons(child, found)
    return found


if push_buttons(sheet) != ["Close"]:
    fail("the About sheet shows the buttons %s, not Close alone" % push_buttons(sheet))
if "push button \"OK\"" in "\n".join(lines):
    fail("the About sheet's hidden OK button is in its tree")
key("Escape")
wait_for("the About sheet to close", lambda: len(frames()) == 1)
dump_file.close()
