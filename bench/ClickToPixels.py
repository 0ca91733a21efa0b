#!/usr/bin/python3
"""How long a real click takes to show: from the release of the mouse button, sent through
XTEST, to the first pixels the window then draws, as the X server's DAMAGE extension
reports them. The game's Tails button and a bare button in a bare window, side by side on
one virtual display, clicked in turn, so that the machine's load falls on both; prints
the medians and 90th percentiles and their ratios.
Usage: ClickToPixels.py path/to/quorvish path/to/click_bare [clicks]   (runs its own Xvfb)"""
import os
import statistics
import subprocess
import sys
import time

if "QUORVISH_CLICK_ON_X" not in os.environ:
    os.environ["QUORVISH_CLICK_ON_X"] = "1"
    on_xvfb = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "OnXvfb.sh")
    os.execv(on_xvfb, [on_xvfb, sys.executable, *sys.argv])

from Xlib import X, display
from Xlib.ext import damage, xtest

game_path, bare_path = sys.argv[1], sys.argv[2]
clicks = int(sys.argv[3]) if len(sys.argv) > 3 else 400
x = display.Display()
x.damage_query_version()  # the server answers DAMAGE requests only after this
root = x.screen().root


def window_named(title, seconds=10):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for child in root.query_tree().children:
            if child.get_wm_name() == title and child.get_attributes().map_state == X.IsViewable:
                return child
        time.sleep(0.05)
    sys.exit(f"no window named {title!r}")


env = dict(os.environ, QT_QPA_PLATFORM="xcb", LANGUAGE="", LC_ALL="C.UTF-8")
programs = [subprocess.Popen([game_path], env=env), subprocess.Popen([bare_path], env=env)]
try:
    windows = [window_named("A Quorvish"), window_named("A bare button")]
    # Side by side, so that each click lands on its own window's button.
    for place, window in zip((0, 400), windows):
        window.configure(x=place, y=0)
    x.sync()
    time.sleep(1)
    damages = [window.damage_create(damage.DamageReportRawRectangles) for window in windows]
    x.sync()

    def drain(seconds):
        deadline = time.time() + seconds
        while time.time() < deadline:
            while x.pending_events():
                x.next_event()
            time.sleep(0.002)

    def click(index):
        """Seconds from the button's release to the window's next drawing."""
        origin = windows[index].translate_coords(root, 0, 0)
        xtest.fake_input(x, X.MotionNotify, x=-origin.x + 230, y=-origin.y + 66)
        xtest.fake_input(x, X.ButtonPress, 1)
        x.sync()
        drain(0.03)  # the button drawn down
        xtest.fake_input(x, X.ButtonRelease, 1)
        x.sync()
        released = time.perf_counter()
        deadline = released + 2
        while True:
            if time.perf_counter() > deadline:
                sys.exit("a click drew nothing within 2 s")
            if not x.pending_events():
                time.sleep(0.0002)
                continue
            event = x.next_event()
            if event.type == x.extension_event.DamageNotify and event.drawable == windows[index]:
                shown = time.perf_counter()
                break
        drain(0.03)
        return shown - released

    def new_game():
        """F2 in the game's window: a game ends after 100 turns. Never timed."""
        f2 = x.keysym_to_keycode(0xFFBF)
        origin = windows[0].translate_coords(root, 0, 0)
        xtest.fake_input(x, X.MotionNotify, x=-origin.x + 50, y=-origin.y + 60)
        for kind in (X.KeyPress, X.KeyRelease):
            xtest.fake_input(x, kind, f2)
        x.sync()
        drain(0.1)

    samples = ([], [])
    for turn in range(clicks):
        if turn % 90 == 0:
            new_game()
        for index in (0, 1):
            samples[index].append(click(index) * 1e6)
finally:
    for program in programs:
        program.terminate()

def p90(values):
    return statistics.quantiles(values, n=10)[-1]

game, bare = samples
print(f"| {clicks} clicks on Xvfb, in turn | ratio, game / bare button | game | bare button |")
print("|---|---|---|---|")
print(f"| median, release to new pixels | {statistics.median(game) / statistics.median(bare):.2f} "
      f"| {statistics.median(game):.0f} us | {statistics.median(bare):.0f} us |")
print(f"| 90th percentile | {p90(game) / p90(bare):.2f} | {p90(game):.0f} us | {p90(bare):.0f} us |")
