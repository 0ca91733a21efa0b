#!/usr/bin/python3
"""Plays the game as a blind player does, with Orca speaking: speech-dispatcher writes
every utterance to a file instead of a sound card, keys are pressed by their physical key
codes at a human pace, and the test reads what Orca said.
Usage: dbus-run-session -- OnXvfb.sh OrcaTest.py path/to/quorvish"""
import os
import re
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

game_path = sys.argv[1]
scratch = tempfile.mkdtemp(prefix="quorvish-orca-")
spoken = os.path.join(scratch, "spoken.txt")
open(spoken, "w").close()

# Orca and speech-dispatcher read their settings from the home and configuration folders
# given here, so the player's own never change what is heard.
home = os.path.join(scratch, "home")
config = os.path.join(scratch, "config")
runtime = os.path.join(scratch, "runtime")
modules = os.path.join(config, "speech-dispatcher", "modules")
for folder in (home, modules, runtime):
    os.makedirs(folder)
os.chmod(runtime, 0o700)
os.environ.update(HOME=home, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime,
                  XDG_DATA_HOME=os.path.join(home, ".local", "share"))
with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
    conf.write('AddModule "capture" "sd_generic" "capture.conf"\n'
               'DefaultModule capture\n'
               # The generic module wants a sound output even when it plays nothing.
               'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
               f'LogDir "{scratch}"\n')
with open(os.path.join(modules, "capture.conf"), "w") as conf:
    conf.write(f'GenericExecuteSynth "printf \'%s\\\\n\' \\\'$DATA\\\' >> {spoken}"\n'
               'AddVoice "en" "MALE1" "capture"\n'
               'GenericLanguage "en" "english" "utf-8"\n')

failures = []
children = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, file=sys.stderr)


def start(*command, **options):
    child = subprocess.Popen(list(command), stdout=subprocess.DEVNULL,
                             stderr=options.pop("stderr", subprocess.DEVNULL), **options)
    children.append(child)
    return child


def said():
    """All that Orca has said, its utterances run together as one text."""
    with open(spoken, encoding="utf-8", errors="replace") as f:
        return re.sub(r"\s+", " ", f.read())


def wait_for_speech(pattern, since, seconds=8):
    """What Orca said after the mark `since` once it matches `pattern`, or None."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        heard = said()[since:]
        if re.search(pattern, heard):
            return heard
        time.sleep(0.1)
    return None


def finish():
    for child in reversed(children):
        child.terminate()
        try:
            child.wait(timeout=5)
        except subprocess.TimeoutExpired:
            child.kill()


x = display.Display()


def press(*names):
    """Presses the keys together, then lets them go, as fingers do."""
    codes = [x.keysym_to_keycode(XK.string_to_keysym(name)) for name in names]
    for code in codes:
        xtest.fake_input(x, X.KeyPress, code)
        x.sync()
        time.sleep(0.05)
    for code in reversed(codes):
        xtest.fake_input(x, X.KeyRelease, code)
        x.sync()


def turn(what, keys, pattern):
    mark = len(said())
    press(*keys)
    heard = wait_for_speech(pattern, mark)
    check(heard is not None, f"after {what} Orca did not say /{pattern}/; it said: {said()[mark:]!r}")
    time.sleep(0.6)  # a human pace
    return heard


try:
    start("openbox")
    start("/usr/libexec/at-spi-bus-launcher", "--launch-immediately")
    time.sleep(1)
    start("orca", "--replace")
    if wait_for_speech(r"Screen reader on", 0, seconds=20) is None:
        print("FAIL: Orca did not start: it never said 'Screen reader on'. Its speech: "
              + repr(said()), file=sys.stderr)
        sys.exit(2)

    mark = len(said())
    game_env = dict(os.environ)
    game_env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    game = start(game_path, env=game_env, stderr=None)
    check(wait_for_speech(r"Human 0, Velmor 0, move 0", mark, seconds=15) is not None,
          "Orca did not read the new window: " + repr(said()[mark:]))
    time.sleep(1)

    # Flat review, line by line from the focused button, passes the move buttons' panel and
    # reads the score boxes' texts, not their names.
    mark = len(said())
    for key in ("KP_Up", "KP_Prior", "KP_Prior", "KP_Prior"):
        press(key)
        time.sleep(0.8)
    reviewed = said()[mark:]
    check(re.search(r"Human : 0", reviewed) and re.search(r"Velmor : 0", reviewed),
          "flat review did not read both scores: " + repr(reviewed))
    press("KP_Up")  # back from review to the focused button
    time.sleep(0.5)

    heard = turn("Space", ["space"], r"Human \d, Velmor \d, move 1\.")
    if heard:
        check(len(re.findall(r"move 1\.", heard)) == 1, "the first turn was spoken more than once: " + repr(heard))
    turn("T", ["t"], r"Human \d, Velmor \d, move 2\.")
    # "Where am I" on either move button tells the standing of now, also on the one that
    # has just taken the keyboard.
    for keys, button in ((), "Tails"), (("Tab",), "Heads"):
        if keys:
            press(*keys)
            time.sleep(0.8)
        mark = len(said())
        press("KP_Enter")
        heard = wait_for_speech(r"move \d+", mark)
        check(heard is not None and re.search(rf"play {button}.*Human \d, Velmor \d, move 2\b", heard, re.S),
              f"'where am I' on {button} did not tell the standing: {said()[mark:]!r}")
        time.sleep(0.6)
    turn("Alt+H", ["Alt_L", "h"], r"Human \d, Velmor \d, move 3\.")
    turn("F2", ["F2"], r"New game\. Human 0, Velmor 0, move 0\.")

    # The rest of the game quickly, as a player who knows it by heart.
    for _ in range(99):
        press("t")
        time.sleep(0.1)
    time.sleep(1)
    heard = turn("the hundredth turn", ["h"], r"Game over\. Human (\d+), Velmor (\d+)\. F2 starts a new game\.")
    if heard:
        human, velmor = map(int, re.search(r"Game over\. Human (\d+), Velmor (\d+)", heard).groups())
        check(human + velmor == 100, f"the final score {human} and {velmor} is not of 100 turns")
        check("grayed" not in heard, "the keyboard hopped to a disabled button: " + repr(heard))

    turn("Alt+A", ["Alt_L", "a"], r"Darnow's Quorvish\. Quorvish team\. \S+\. Email : \S+@\S+")

    # A French desktop: the game speaks French through the same reader, and its own letters play.
    press("Escape")
    time.sleep(0.5)
    press("Control_L", "q")
    try:
        game.wait(timeout=10)
    except subprocess.TimeoutExpired:
        check(False, "Ctrl+Q did not end the game")
    time.sleep(1)
    mark = len(said())
    start(game_path, env=dict(game_env, LANGUAGE="fr"), stderr=None)
    check(wait_for_speech(r"jouer Pile .*Humain 0, Velmor 0, coup 0", mark, seconds=15) is not None,
          "Orca did not read the French window: " + repr(said()[mark:]))
    time.sleep(1)
    turn("P, in French", ["p"], r"Humain \d, Velmor \d, coup 1\.")
    turn("Alt+F, in French", ["Alt_L", "f"], r"Humain \d, Velmor \d, coup 2\.")
    mark = len(said())
    press("KP_Enter")
    heard = wait_for_speech(r"coup \d+", mark)
    check(heard is not None and re.search(r"jouer (Pile|Face).*Humain \d, Velmor \d, coup 2\b", heard, re.S),
          f"'where am I' in French did not tell the standing: {said()[mark:]!r}")
    time.sleep(0.6)
    turn("F2, in French", ["F2"], r"Nouvelle partie\. Humain 0, Velmor 0, coup 0\.")
    turn("Alt+O, in French", ["Alt_L", "o"], r"Darnow's Quorvish\. Quorvish team\. \S+\. Courriel : \S+@\S+")
finally:
    finish()
    print("--- Orca said: " + said())

if failures:
    sys.exit(1)
print("PASS: Orca spoke the standing after every turn, the new game and the game over, in English and in French")
