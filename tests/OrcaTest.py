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

import harness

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
               'AddVoice "en" "MALE1" "capture"\nAddVoice "fr" "MALE1" "capture"\n'
               'GenericLanguage "en" "english" "utf-8"\nGenericLanguage "fr" "french" "utf-8"\n')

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
    # The module writes an utterance in the charset it has for the language asked for,
    # and one it has no line for (as Debian 13's Orca asks French) in Latin-1.
    def decoded(line):
        try:
            return line.decode("utf-8")
        except UnicodeDecodeError:
            return line.decode("latin-1")
    with open(spoken, "rb") as f:
        return re.sub(r"\s+", " ", "".join(decoded(line) for line in f))


def wait_for_speech(pattern, since, seconds=20):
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


def said_after(what, keys, pattern, seconds=20):
    """Presses the keys and waits for Orca to say what matches `pattern`; what it said."""
    mark = len(said())
    harness.press(*keys)
    heard = wait_for_speech(pattern, mark, seconds)
    check(heard is not None, f"after {what} Orca did not say /{pattern}/; it said: {said()[mark:]!r}")
    return heard


# What Orca must say in each language the game is played in, and the keys that play it.
LANGUAGES = [
    dict(language=None, tails="t", heads="h", about="a", play_tails="play Tails", tails_name="Tails", heads_name="Heads",
         human="Human", move="move", new_game="New game", game_over="Game over",
         final="F2 starts a new game", email="Email"),
    dict(language="fr", tails="p", heads="f", about="o", play_tails="jouer Pile", tails_name="Pile", heads_name="Face",
         human="Humain", move="coup", new_game="Nouvelle partie", game_over="Partie terminée",
         final="F2 commence une nouvelle partie", email="Courriel"),
]


def play(words, game_env):
    """One whole game with Orca listening, from the window's opening to the credits."""
    w = words
    standing = lambda move: rf"{w['human']} \d+, Velmor \d+, {w['move']} {move}\."
    env = dict(game_env)
    if w["language"]:
        env["LANGUAGE"] = w["language"]
    mark = len(said())
    game = start(game_path, env=env, stderr=None)
    check(wait_for_speech(w["play_tails"], mark, seconds=30) is not None
          and wait_for_speech(rf"{w['human']} 0, Velmor 0, {w['move']} 0", mark) is not None,
          f"Orca did not read the new window in {w['language'] or 'English'}: {said()[mark:]!r}")

    # Flat review, line by line from the focused button, passes the move buttons' panel and
    # reads the score boxes' texts, not their names.
    mark = len(said())
    for key in ("KP_Up", "KP_Prior", "KP_Prior", "KP_Prior"):
        before = len(said())
        harness.press(key)
        wait_for_speech(r"\S", before)
    check(wait_for_speech(rf"{w['human']} : 0.*Velmor : 0|Velmor : 0.*{w['human']} : 0", mark),
          "flat review did not read both scores: " + repr(said()[mark:]))
    before = len(said())
    harness.press("KP_Up")  # back from review to the focused button
    wait_for_speech(r"\S", before)

    heard = said_after("Space", ["space"], standing(1))
    if heard:
        check(len(re.findall(rf"{w['move']} 1\.", heard)) == 1, "the first turn was spoken more than once: " + repr(heard))
    said_after(w["tails"].upper(), [w["tails"]], standing(2))
    # "Where am I" on either move button tells the standing of now, also on the one that
    # has just taken the keyboard.
    for keys, button in ((), w["tails_name"]), (("Tab",), w["heads_name"]):
        if keys:
            said_after("Tab", keys, button)
        # Orca 48 keeps what it last said of an object for up to two seconds, its
        # description among it: a "where am I" asked sooner gets the standing of then.
        time.sleep(2.5)
        said_after(f"'where am I' on {button}", ["KP_Enter"],
                   rf"{button}.*{w['human']} \d+, Velmor \d+, {w['move']} 2\b")
    said_after(f"Alt+{w['heads'].upper()}", ["alt", w["heads"]], standing(3))
    said_after("F2", ["F2"], rf"{w['new_game']}\. {w['human']} 0, Velmor 0, {w['move']} 0\.")

    # The rest of the game quickly, as a player who knows it by heart.
    for move in range(1, 100):
        said_after(f"turn {move}", [w["tails"]], standing(move))
    heard = said_after("the hundredth turn", [w["heads"]],
                       rf"{w['game_over']}\. {w['human']} (\d+), Velmor (\d+)\. {w['final']}\.")
    if heard:
        human, velmor = map(int, re.search(rf"{w['game_over']}\. {w['human']} (\d+), Velmor (\d+)", heard).groups())
        check(human + velmor == 100, f"the final score {human} and {velmor} is not of 100 turns")
        check("grayed" not in heard and "grisé" not in heard, "the keyboard hopped to a disabled button: " + repr(heard))

    said_after(f"Alt+{w['about'].upper()}", ["alt", w["about"]],
               rf"Darnow's Quorvish\. Quorvish team\. \S+\. {w['email']} : \S+@\S+")
    harness.press("Escape")
    harness.press("ctrl", "q")
    try:
        game.wait(timeout=30)
    except subprocess.TimeoutExpired:
        check(False, "Ctrl+Q did not end the game")


def read_with_a_late_bus(game_env):
    """The game started while the accessibility bus is slow to give its address, as on a
    loaded desktop: Orca reads the window still, and where the keyboard is."""
    late = subprocess.Popen(["/usr/bin/python3", os.path.join(os.path.dirname(__file__), "LateAccessibilityBus.py"), "3"],
                            stdout=subprocess.PIPE, text=True)
    children.append(late)
    env = dict(game_env, DBUS_SESSION_BUS_ADDRESS=late.stdout.readline().strip())
    mark = len(said())
    game = start(game_path, env=env, stderr=None)
    check(wait_for_speech(r"A Quorvish.*play Tails", mark, seconds=30) is not None,
          f"with a late accessibility bus Orca did not read the window: {said()[mark:]!r}")
    said_after("'where am I' with a late accessibility bus", ["KP_Enter"], r"Tails.*Human 0, Velmor 0, move 0\b")
    harness.press("ctrl", "q")
    try:
        game.wait(timeout=30)
    except subprocess.TimeoutExpired:
        check(False, "Ctrl+Q did not end the game")


def accessibility_bus(seconds=30):
    """Waits for the accessibility bus to be on the session bus; False if it has not come
    within `seconds`."""
    from gi.repository import Gio, GLib
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    deadline = time.time() + seconds
    while time.time() < deadline:
        try:
            session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                              GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 1000, None)
            return True
        except GLib.Error:
            time.sleep(0.1)
    return False


def own_process_space(command):
    """`command` run in a process namespace of its own, where it sees no process but its
    own children: Orca's --replace then ends no other Orca on the machine, a player's
    screen reader or another run's, and no other Orca keeps this one from starting. As
    any user but root the namespace needs a user namespace mapping the user to itself."""
    prefix = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
    if os.geteuid() != 0:
        prefix.insert(1, "--map-current-user")
    return prefix + command


try:
    start("openbox")
    if not harness.window_manager():
        print("FAIL: openbox did not start", file=sys.stderr)
        sys.exit(2)
    start("/usr/libexec/at-spi-bus-launcher", "--launch-immediately")
    if not accessibility_bus():
        print("FAIL: the accessibility bus did not come within 30 s", file=sys.stderr)
        sys.exit(2)
    start(*own_process_space(["orca", "--replace"]))
    if wait_for_speech(r"Screen reader on", 0, seconds=60) is None:
        print("FAIL: Orca did not start: it never said 'Screen reader on'. Its speech: "
              + repr(said()), file=sys.stderr)
        sys.exit(2)

    game_env = dict(os.environ)
    game_env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    for words in LANGUAGES:
        play(words, game_env)
    read_with_a_late_bus(game_env)
finally:
    finish()
    print("--- Orca said: " + said())

if failures:
    sys.exit(1)
print("PASS: Orca spoke the standing after every turn, the new game, the game over and the credits, in every language played,"
      " and read the window with a late accessibility bus")
