#!/usr/bin/python3
"""How long a real click takes to show: from the release of the mouse button, sent through
XTEST, to the first pixels drawn where the counter stands, as the X server's DAMAGE
extension reports them (the button's own redraw on release does not count). The game's
Tails button and a bare button in a bare window, side by side on one virtual display,
clicked in turn, so that the machine's load falls on both; a click whose counter does not
change within 2 s ends the run. Prints the medians and 90th percentiles and their ratios,
and each program's peak memory after the last click, read from outside (/proc).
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

def peak_kib(pid):
    """The process's peak resident memory so far, as the kernel counts it."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    sys.exit(f"no peak memory for process {pid}")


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
programs = [subprocess.Popen([game_path], env=env), subprocess.Popen([bare_path], env=env, stdout=subprocess.PIPE, text=True)]
try:
    # The bare window stands its button and counter where the game's stand, and says where.
    words = programs[1].stdout.readline().split()
    if len(words) != 10 or words[0] != "tails" or words[5] != "counter":
        sys.exit(f"click_bare did not say where its button and counter stand: {words}")
    tails = [int(word) for word in words[1:5]]
    counter = [int(word) for word in words[6:10]]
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

    def crosses_counter(area):
        return (area.x < counter[0] + counter[2] and counter[0] < area.x + area.width
                and area.y < counter[1] + counter[3] and counter[1] < area.y + area.height)

    # When each window last took the X focus. Each press gives its window the focus, and Qt
    # lets a window that lost it stay active for 100 ms in case it comes back; a press
    # within them is undone when they run out, in a bare Qt window as in the game. So the
    # other window's press is let settle first, as a hand crossing between them would.
    focused = [0.0, 0.0]

    def settle(index):
        drain(max(0.02, focused[1 - index] + 0.15 - time.perf_counter()))
        focused[index] = time.perf_counter()

    def counter_changes(index, what):
        """The time of the window's next drawing over its counter, within 2 s."""
        deadline = time.perf_counter() + 2
        while True:
            if time.perf_counter() > deadline:
                sys.exit(f"{what} on window {index} did not change its counter within 2 s")
            if not x.pending_events():
                time.sleep(0.0002)
                continue
            event = x.next_event()
            if event.type == x.extension_event.DamageNotify and event.drawable == windows[index] \
                    and crosses_counter(event.area):
                return time.perf_counter()

    def click(index):
        """Seconds from the button's release to the new pixels of the window's counter."""
        origin = windows[index].translate_coords(root, 0, 0)
        xtest.fake_input(x, X.MotionNotify, x=-origin.x + tails[0] + tails[2] // 2,
                         y=-origin.y + tails[1] + tails[3] // 2)
        x.sync()
        settle(index)
        xtest.fake_input(x, X.ButtonPress, 1)
        x.sync()
        drain(0.03)  # the button drawn down
        xtest.fake_input(x, X.ButtonRelease, 1)
        x.sync()
        released = time.perf_counter()
        shown = counter_changes(index, "a click")
        drain(0.03)
        return shown - released

    def new_game():
        """F2 in the game's window, given the keyboard first, after 90 turns: a game ends after 100.
        Never timed."""
        settle(0)
        windows[0].set_input_focus(X.RevertToParent, X.CurrentTime)
        f2 = x.keysym_to_keycode(0xFFBF)
        for kind in (X.KeyPress, X.KeyRelease):
            xtest.fake_input(x, kind, f2)
        x.sync()
        counter_changes(0, "F2")
        drain(0.03)

    samples = ([], [])
    for turn in range(clicks):
        if turn and turn % 90 == 0:
            new_game()
        for index in (0, 1):
            samples[index].append(click(index) * 1e6)
    peaks = [peak_kib(program.pid) for program in programs]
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
print(f"| peak memory after the last click | {peaks[0] / peaks[1]:.3f} | {peaks[0]} KiB | {peaks[1]} KiB |")
