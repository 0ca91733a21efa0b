#!/usr/bin/python3
"""Plays the real game as a busy machine stalls it: the game is stopped with SIGSTOP while
keys are struck by their codes, 60 ms apart, then let go on with SIGCONT. Every press made
meanwhile must be one turn, in order, and a key held through the stall only one; F2 struck
among them starts one game. Also, Space held down on Tails while T is struck: each stroke
and Space's release are a turn each. The turn counter is read as a screen reader reads it.
Usage: StalledGameTest.py path/to/quorvish (on an X display, inside a D-Bus session)."""
import os
import signal
import subprocess
import sys
import time

import pyatspi

import harness
from harness import check, failures


def strike(strokes, held=0.0):
    """Strikes each chord of `strokes` ("t", "alt h"), 60 ms apart, each held `held` seconds."""
    for stroke in strokes:
        harness.press(*stroke.split(), hold=held)
        time.sleep(0.06)


def state_of(pid):
    with open(f"/proc/{pid}/stat") as stat:
        return stat.read().rsplit(")", 1)[1].split()[0]


def until(seconds, condition):
    deadline = time.time() + seconds
    while not condition():
        if time.time() > deadline:
            return False
        time.sleep(0.05)
    return True


def caught_up():
    """Opens the Game menu and closes it again: the game has handled every key before."""
    harness.press("alt", "g")
    if not harness.until(20, pyatspi.STATE_SHOWING, pyatspi.ROLE_MENU_ITEM, "Quit"):
        return False
    harness.press("escape")
    return harness.until(20, pyatspi.STATE_SHOWING, pyatspi.ROLE_MENU_ITEM, "Quit", have=False)


def new_game(app):
    harness.press("F2")
    return until(20, lambda: harness.move(app) == 0)


# What is struck while the game is stopped, how long each key is held, and the turns it
# must play.
STALLED = [
    ("20 T", ["t"] * 20, 0, 20),
    ("12 Alt+H", ["alt h"] * 12, 0, 12),
    ("30 T and H in turn", ["t", "h"] * 15, 0, 30),
    ("20 Alt+T", ["alt t"] * 20, 0, 20),
    ("20 Space", ["space"] * 20, 0, 20),
    ("T held through the stall", ["t"], 1.5, 1),
    ("F2 among the presses", ["t"] * 5 + ["F2"] + ["h"] * 3, 0, 3),
]

manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
if not harness.window_manager(30):
    manager.kill()
    sys.exit("FAIL: openbox did not start")
game = subprocess.Popen([sys.argv[1]])
try:
    app = harness.application(seconds=30)
    if app is None or not harness.active_window("A Quorvish"):
        sys.exit("FAIL: the game's window never had the keyboard")
    # Quick repeats, as players set them: a key held through a stall repeats many times.
    subprocess.run(["xset", "r", "rate", "200", "40"], check=True)
    for name, strokes, held, turns in STALLED:
        if not check(new_game(app), f"{name}: F2 did not start a new game"):
            continue
        os.kill(game.pid, signal.SIGSTOP)
        check(until(10, lambda: state_of(game.pid) == "T"), f"{name}: the game did not stop")
        strike(strokes, held)
        os.kill(game.pid, signal.SIGCONT)
        if check(caught_up(), f"{name}: the Game menu did not open and close after the stall"):
            played = harness.move(app)
            check(played == turns, f"{name}: {played} turns, not {turns}")
            print(f"{name}: {played} turns")

    # Held down by Space, Tails stays down through the T strokes: letting go is one more.
    check(new_game(app), "Space held: F2 did not start a new game")
    tails = harness.find(app, pyatspi.ROLE_PUSH_BUTTON, "play Tails")
    check(tails.getState().contains(pyatspi.STATE_FOCUSED), "Space held: Tails does not have the keyboard")
    harness.key_down("space")
    time.sleep(0.3)
    strike(["t"] * 3)
    harness.key_up("space")
    if check(caught_up(), "Space held: the Game menu did not open and close"):
        played = harness.move(app)
        check(played == 4, f"Space held, T struck three times, Space let go: {played} turns, not 4")
        print(f"Space held, T struck three times: {played} turns")
finally:
    try:
        os.kill(game.pid, signal.SIGCONT)
    except ProcessLookupError:
        pass
    game.terminate()
    game.wait()
    manager.terminate()
    manager.wait()

if failures:
    sys.exit(1)
print("PASS: every press of a stall and of a held Space played once")
