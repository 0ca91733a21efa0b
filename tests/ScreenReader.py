#!/usr/bin/python3
"""Follows the game as a screen reader does, over AT-SPI: the score boxes must say they
are read-only and not editable, and each move played from the keyboard must reach the
focused move button as a new description telling the standing.
Usage: ScreenReader.py path/to/quorvish (on an X display, inside a D-Bus session)."""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, file=sys.stderr)


def find(node, role, name):
    if node is None:
        return None
    if node.getRoleName() == role and node.name == name:
        return node
    for child in node:
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def states(node):
    return set(node.getState().getStates())


desktop = pyatspi.Registry.getDesktop(0)
game = subprocess.Popen([sys.argv[1]])
application = None
for _ in range(100):
    application = next((a for a in desktop if a is not None and a.name == "quorvish"), None)
    if application is not None and find(application, "push button", "play Tails") is not None:
        break
    time.sleep(0.1)
if application is None:
    game.kill()
    sys.exit("FAIL: the game never appeared on the accessibility bus")

for name in ("human player", "Velmorian player"):
    box = find(application, "text", name)
    check(box is not None, "no text named %r" % name)
    if box is not None:
        check(pyatspi.STATE_READ_ONLY in states(box), "%r is not read-only" % name)
        check(pyatspi.STATE_EDITABLE not in states(box), "%r says it is editable" % name)
        check(box.queryText().getText(0, -1) == "0", "%r does not read 0" % name)

tails = find(application, "push button", "play Tails")
heard = []


def on_description(event):
    if event.source is not None and event.source.name == "play Tails":
        # Qt sends the object, not the text: read it at once, before the next move.
        heard.append(event.source.description)


def play():
    subprocess.run(["xdotool", "search", "--name", "^A Quorvish$", "windowfocus", "--sync"], check=True)
    # Typed in the background, so that each event is read while its move is the latest.
    subprocess.Popen(["xdotool", "key", "--delay", "700", "space", "space"])
    GLib.timeout_add(2500, pyatspi.Registry.stop)
    return False


pyatspi.Registry.registerEventListener(on_description, "object:property-change:accessible-description")
GLib.timeout_add(200, play)
pyatspi.Registry.start()

standing = re.compile(r"^Human (\d+), Velmor (\d+), move (\d+)$")
moves = [standing.match(text) for text in heard]
check(len(heard) == 2 and all(moves), "heard %r, not two standings" % heard)
if len(heard) == 2 and all(moves):
    for number, match in enumerate(moves, start=1):
        human, velmor, move = (int(g) for g in match.groups())
        check(move == number and human + velmor == number, "standing %r after move %d" % (match.group(0), number))
check(pyatspi.STATE_FOCUSED in states(tails), "the focus left the Tails button")

game.terminate()
game.wait()
if failures:
    sys.exit(1)
print("PASS: read-only scores, and heard %s" % "; ".join(heard))
