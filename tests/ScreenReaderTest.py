#!/usr/bin/python3
"""Follows the game as a screen reader does, over AT-SPI: the score boxes must say they
are read-only and not editable, after each move played from the keyboard the focused move
button must read the new standing as its description, and a move must send each listener
only what changed, once: every event crosses the bus to every screen reader.
Usage: ScreenReaderTest.py path/to/quorvish (on an X display, inside a D-Bus session)."""
import collections
import re
import subprocess
import sys

import pyatspi
from gi.repository import GLib

import harness
from harness import check, failures, find


def states(node):
    return set(node.getState().getStates())


game = subprocess.Popen([sys.argv[1]])
application = harness.application(seconds=10)
if application is None:
    game.kill()
    sys.exit("FAIL: the game never appeared on the accessibility bus")

for name in ("human player", "Velmorian player"):
    box = find(application, pyatspi.ROLE_TEXT, name)
    check(box is not None, "no text named %r" % name)
    if box is not None:
        check(pyatspi.STATE_READ_ONLY in states(box), "%r is not read-only" % name)
        check(pyatspi.STATE_EDITABLE not in states(box), "%r says it is editable" % name)
        check(box.queryText().getText(0, -1) == "0", "%r does not read 0" % name)

tails = find(application, pyatspi.ROLE_PUSH_BUTTON, "play Tails")
heard = []
standing = re.compile(r"^Human (\d+), Velmor (\d+), move (\d+)$")


def description(node):
    """What a reader reads as `node`'s description: its own, or else the names of what
    describes it."""
    if node.description:
        return node.description
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_DESCRIBED_BY:
            return " ".join(relation.getTarget(i).name for i in range(relation.getNTargets()))
    return ""


changes = collections.Counter()


def on_change(event):
    if event.source is None:
        return
    role = event.source.getRole()
    # Read at once, before the next move, as a reader's "where am I" would.
    now = description(tails)
    played = standing.match(now)
    if played and played.group(3) != "0" and (not heard or heard[-1] != now):
        heard.append(now)
    if event.type.startswith("object:state-changed:showing") and role != pyatspi.ROLE_NOTIFICATION:
        return
    kind = event.type.rsplit(":", 1)[-1] if "text-changed" in event.type else event.type.split(":")[-1]
    name = re.sub(r"\d+", "N", event.source.name) if role != pyatspi.ROLE_NOTIFICATION else ""
    changes[(kind, role, name)] += 1


def play():
    subprocess.run(["xdotool", "search", "--name", "^A Quorvish$", "windowfocus", "--sync"], check=True)
    # Pressed from the event loop, so that each event is read while its move is the latest.
    for delay in (100, 800):
        GLib.timeout_add(delay, lambda: harness.press("space") and False)
    GLib.timeout_add(2500, pyatspi.Registry.stop)
    return False


pyatspi.Registry.registerEventListener(on_change, "object:property-change", "object:text-changed",
                                       "object:state-changed:showing", "object:announcement")
GLib.timeout_add(200, play)
pyatspi.Registry.start()

moves = [standing.match(text) for text in heard]
check(len(heard) == 2 and all(moves), "heard %r, not two standings" % heard)
if len(heard) == 2 and all(moves):
    for number, match in enumerate(moves, start=1):
        human, velmor, move = (int(g) for g in match.groups())
        check(move == number and human + velmor == number, "standing %r after move %d" % (match.group(0), number))
check(pyatspi.STATE_FOCUSED in states(tails), "the focus left the Tails button")
# Two moves: each renames the counter, rewrites the one score that moved (a deletion and an
# insertion), tells the standing (to the focused button, or renames the announcer that
# describes it) and makes the announcement (a notification shown, or Qt's announcement),
# each once: every event crosses the bus to every reader. The notification may also be
# renamed, as readers that keep a notification's first name need; nothing else may be sent.
told = (("accessible-name", pyatspi.ROLE_NOTIFICATION, ""), ("announcement", pyatspi.ROLE_NOTIFICATION, ""))
if changes[told[1]]:
    expected = collections.Counter({("accessible-name", pyatspi.ROLE_LABEL, "Move : N"): 2, told[0]: 2, told[1]: 2})
    optional = collections.Counter()
else:
    expected = collections.Counter({
        ("accessible-name", pyatspi.ROLE_LABEL, "Move : N"): 2,
        ("accessible-description", pyatspi.ROLE_PUSH_BUTTON, "play Tails"): 2,
        ("showing", pyatspi.ROLE_NOTIFICATION, ""): 2,
    })
    optional = collections.Counter({told[0]: 2})
scores = collections.Counter({key: count for key, count in changes.items() if key[1] == pyatspi.ROLE_TEXT})
others = changes - scores
check(others - optional == expected and not (others - expected) - optional,
      "two moves sent %r, not %r and at most %r" % (dict(others), dict(expected), dict(optional)))
rewrites = sum(count for (kind, _, _), count in scores.items() if kind == "insert")
balanced = all(scores[("delete", pyatspi.ROLE_TEXT, box)] == scores[("insert", pyatspi.ROLE_TEXT, box)] for _, _, box in scores)
check(rewrites == 2 and balanced, "two moves rewrote the scores as %r, not once a move" % dict(scores))

game.terminate()
game.wait()
if failures:
    sys.exit(1)
print("PASS: read-only scores, and heard %s" % "; ".join(heard))
