#!/usr/bin/python3
"""Plays the game as a blind player does, with Orca speaking: speech-dispatcher writes
every utterance to a file instead of a sound card, keys are pressed by their physical key
codes at a human pace, and the test reads what Orca said.
Usage: dbus-run-session -- OnXvfb.sh OrcaTest.py path/to/quorvish"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import harness
from harness import check, failures

game_path = sys.argv[1]
# "43.1", or "Orca version 48.1, AT-SPI2 version: 2.56.2"
ORCA_MAJOR = int(re.search(r"\d+", subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout).group())
scratch = tempfile.mkdtemp(prefix="quorvish-orca-")
spoken = os.path.join(scratch, "spoken.txt")
# What Orca and what starts it complain of, such as unshare in a chroot that allows no
# process namespace.
orca_log = os.path.join(scratch, "orca.log")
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
# The stand-in voice: every utterance into `spoken` as Orca asks for it, and, while `rate`
# gives a voice's pace, into `heard` word by word as far as it got before Orca stopped it.
heard_file = os.path.join(scratch, "heard.txt")
rate_file = os.path.join(scratch, "rate")
voice = os.path.join(os.path.dirname(os.path.abspath(__file__)), "StandInVoice.py")
open(heard_file, "w").close()
with open(os.path.join(modules, "capture.conf"), "w") as conf:
    conf.write(f'GenericExecuteSynth "exec /usr/bin/python3 {voice} {spoken} {heard_file} {rate_file} \\\'$DATA\\\'"\n'
               'AddVoice "en" "MALE1" "capture"\nAddVoice "fr" "MALE1" "capture"\n'
               'AddVoice "ar" "MALE1" "capture"\nAddVoice "ja" "MALE1" "capture"\n'
               # Workaround (speech-dispatcher 0.12.0): its generic module hands the voice stray
               # bytes for what is not text, as the echo of a letter's key, unless it recodes the
               # utterance; spelt "utf8", not "utf-8", UTF-8 is recoded to itself.
               'GenericLanguage "en" "english" "utf8"\nGenericLanguage "fr" "french" "utf8"\n'
               'GenericLanguage "ar" "arabic" "utf8"\nGenericLanguage "ja" "japanese" "utf8"\n'
               # Workaround (Orca 48): Orca 48 asks the language of its own locale, here C: the
               # module writes a language it has no line for in Latin-1, where Arabic and Japanese
               # are lost.
               'GenericLanguage "c" "english" "utf8"\n')

children = []


def start(*command, **options):
    child = subprocess.Popen(list(command), stdout=subprocess.DEVNULL,
                             stderr=options.pop("stderr", subprocess.DEVNULL), **options)
    children.append(child)
    return child


def start_orca():
    with open(orca_log, "a") as log:
        return start(*own_process_space(["orca", "--replace"]), stderr=log)


def orca_complaints():
    with open(orca_log, errors="replace") as log:
        return " | ".join(line.strip() for line in log.readlines()[-5:] if line.strip())


def said():
    """All that Orca has said, its utterances run together as one text."""
    # The module writes an utterance in the charset it has for the language asked for,
    # and one it has no line for in Latin-1.
    def decoded(line):
        try:
            return line.decode("utf-8")
        except UnicodeDecodeError:
            return line.decode("latin-1")
    with open(spoken, "rb") as f:
        return re.sub(r"\s+", " ", "".join(decoded(line) for line in f))


def wait_for_quiet(quiet=1.0, seconds=10):
    """Waits until Orca has said nothing new for `quiet` seconds, or `seconds` have passed."""
    deadline = time.time() + seconds
    heard, since = len(said()), time.time()
    while time.time() < deadline and time.time() - since < quiet:
        time.sleep(0.1)
        if len(said()) != heard:
            heard, since = len(said()), time.time()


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


# What Orca must say in each language the game is played in, and the keys that play it:
# English, French, Arabic (written from the right, with its own digits, its letters on an
# Arabic keyboard) and Japanese. A template's %1 and %2 are the scores, %3 the move; in a
# turn's score, the scorer's first.
LATIN = "0123456789"
LANGUAGES = [
    dict(language=None, tails="t", heads="h", about="a", play_tails="play Tails", tails_name="Tails", heads_name="Heads",
         standing="Human %1, Velmor %2, move %3", scores="Human %1, Velmor %2", move="move %3", score="%1 to %2",
         labels=("Human :", "Velmor :"), digits=LATIN, new_game="New game", game_over="Game over",
         human_scores="Human scores", velmor_scores="Velmor scores",
         human_wins="Human wins", velmor_wins="Velmor wins", draw="It's a draw",
         final="F2 starts a new game", email="Email : ", ok="return to game"),
    dict(language="fr", tails="p", heads="f", about="o", play_tails="jouer Pile", tails_name="Pile", heads_name="Face",
         standing="Humain %1, Velmor %2, coup %3", scores="Humain %1, Velmor %2", move="coup %3", score="%1 à %2",
         labels=("Humain :", "Velmor :"), digits=LATIN, new_game="Nouvelle partie", game_over="Partie terminée",
         human_scores="Humain marque", velmor_scores="Velmor marque",
         human_wins="Humain l'emporte", velmor_wins="Velmor l'emporte", draw="Partie nulle",
         final="F2 commence une nouvelle partie", email="Courriel : ", ok="retour au jeu"),
    dict(language="ar", layout="ara,us", mirrored=True, not_on_orca=48, tails="Arabic_kaf", heads="Arabic_sad", about="Arabic_hah",
         play_tails="العب كتابة", tails_name="كتابة", heads_name="صورة",
         standing="الإنسان %1، فيلمور %2، النقلة %3", scores="الإنسان %1، فيلمور %2", move="النقلة %3",
         score="%1 مقابل %2",
         labels=("الإنسان:", "فيلمور:"), digits="٠١٢٣٤٥٦٧٨٩", new_game="لعبة جديدة", game_over="انتهت اللعبة",
         human_scores="نقطة للإنسان", velmor_scores="نقطة لفيلمور",
         human_wins="فاز الإنسان", velmor_wins="فاز فيلمور", draw="بالتعادل",
         final="F2 يبدأ لعبة جديدة", email="البريد: ", ok="العودة إلى اللعبة"),
    dict(language="ja", not_on_orca=48, tails="t", heads="h", about="a", play_tails="裏を出す", tails_name="裏", heads_name="表",
         standing="人間 %1、Velmor %2、%3 手目", scores="人間 %1、Velmor %2", move="%3 手目", score="%1 対 %2",
         labels=("人間：", "Velmor："), digits=LATIN, new_game="新しいゲーム", game_over="ゲーム終了",
         human_scores="人間の得点", velmor_scores="Velmor の得点",
         human_wins="人間の勝ち", velmor_wins="Velmor の勝ち", draw="引き分け",
         final="F2 で新しいゲームを始めます", email="メール: ", ok="ゲームに戻る"),
]


def number(w, n):
    """`n` as the language writes it."""
    return "".join(w["digits"][int(digit)] for digit in str(n))


def filled(w, template, one=None, two=None, three=None):
    """A pattern of a translated template: each number given as the language writes it, a
    number not given as any number in its digits, caught as a group."""
    any_number = rf"([{w['digits']}]+)"
    pattern = re.escape(template)
    for mark, value in (("%1", one), ("%2", two), ("%3", three)):
        written = any_number if value is None else number(w, value)
        pattern = pattern.replace(mark, rf"(?<!\d){written}(?!\d)")
    return pattern


def scorer_pattern(w):
    """Who scored a turn, as its news opens, caught as a group."""
    return rf"({w['human_scores']}|{w['velmor_scores']})\W+"


def standing_pattern(w, move):
    """A turn as spoken: who scored, then the score, the scorer's first, adding up to
    `move`, whatever the punctuation between."""
    scores = "|".join(filled(w, w["score"], one, move - one) for one in range(move + 1))
    return rf"{scorer_pattern(w)}(?:{scores})"


def turns_told(w, heard):
    """Each turn's news in what Orca said: (move, the human scored, the human's score,
    Velmor's score)."""
    for found in re.finditer(scorer_pattern(w) + filled(w, w["score"]), heard):
        human = found.group(1) == w["human_scores"]
        mine, other = int(found.group(2)), int(found.group(3))
        yield mine + other, human, *((mine, other) if human else (other, mine))


def new_game_pattern(w):
    return filled(w, w["standing"], 0, 0, 0)


def check_every_turn(w, heard, first, last):
    """Every turn from `first` to `last` in what Orca said is spoken exactly once, with the
    side whose score went up."""
    told = {}
    for move, *turn in turns_told(w, heard):
        told.setdefault(move, []).append(turn)
    scores = None
    for move in range(first, last + 1):
        times = len(told.get(move, []))
        check(times == 1, f"move {move} was spoken {times} times, not once")
        if times != 1:
            scores = None
            continue
        human, *now = told[move][0]
        if scores is not None:
            check(now == [scores[0] + 1, scores[1]] if human else now == [scores[0], scores[1] + 1],
                  f"move {move} was spoken as {'the human' if human else 'Velmor'} scoring {now} after {scores}")
        scores = now


def window_read(w, mark):
    """Waits for Orca to read the game's new window and where the keyboard is: the Tails
    button and the standing of a new game; "read", "read again" or "frame" after the
    workarounds below, or "" when it did not. Workaround (Orca 48): Orca 48 now and then says
    the frame alone as the window opens, or, when the accessibility bus comes late, nothing
    at all (once in three runs on two busy cores), and "where am I" then says the frame, or
    that it knows of no current location; a player then moves the keyboard away and back,
    and so does the test. Orca 48.1 may then tell a standing it kept from the last game's
    button, or none (see play())."""
    if wait_for_speech(rf"{w['play_tails']}.*{new_game_pattern(w)}", mark, seconds=30) is not None:
        return "read"
    if ORCA_MAJOR != 48:
        return ""
    if said()[mark:].strip() and wait_for_speech(r"A Quorvish", mark, seconds=1) is None:
        return ""
    # Workaround (Orca 48): Orca 48 also misses a move of the keyboard now and then, one run in
    # twenty on a busy machine: a player who hears nothing presses again.
    for _ in range(3):
        asked = len(said())
        harness.press("Tab")
        wait_for_speech(w["heads_name"], asked, seconds=5)
        asked = len(said())
        harness.press("shift", "Tab")
        if wait_for_speech(rf"{w['play_tails']}", asked, seconds=5) is not None:
            return "read again"
    # Workaround (Orca 48): once in a few CI runs on two busy cores Orca 48 reads the frame and
    # then no move of the keyboard for half a minute, while it echoes each key; the game has
    # the keyboard on Tails all along, and the turns that follow are read.
    print(f"--- not checked on Orca 48: the keyboard's place in the new window, unread after three "
          f"Tabs: {said()[mark:]!r}")
    return "frame"


def flat_review_reads_scores(w):
    """Flat review, line by line from the focused button, passes the move buttons' panel and
    reads the score boxes' texts, not their names. A caption's colon may be read as a
    narrow one (Orca says "人間: 0" of "人間："), and a window mirrored for a language read
    from the right may be reviewed from either side of a score."""
    zero = number(w, 0)
    scores = []
    for label in w["labels"]:
        caption = re.escape(label.rstrip(" :：")) + r"\s*[:：]"
        scores.append(rf"(?:{caption}\s*{zero}|{zero}\s*{caption})" if w.get("mirrored") else rf"{caption}\s*{zero}")
    reviewed = rf"{scores[0]}.*{scores[1]}|{scores[1]}.*{scores[0]}"
    # Workaround (Orca 48): Orca 48 now and then reads Velmor's caption without its score, one
    # review in a few of the Japanese window; a player reads the lines again.
    for _ in range(2 if ORCA_MAJOR == 48 else 1):
        mark = len(said())
        # The focused line and the three below it, then every line up to the menu bar.
        # Above the top line Orca says nothing more, and the test goes on after 3 s.
        for key in ("KP_Up", "KP_Prior", "KP_Prior", "KP_Prior") + ("KP_Home",) * 6:
            before = len(said())
            harness.press(key)
            wait_for_speech(r"\S", before, seconds=20 if key != "KP_Home" else 3)
        heard = wait_for_speech(reviewed, mark, seconds=10)
        # Nothing that the window does not show: the standing is the announcer's, which has
        # no pixels.
        review = said()[mark:]
        check(not re.search(filled(w, w["standing"]), review),
              "flat review read the standing, which no line shows: " + repr(review))
        before = len(said())
        harness.press("KP_Up")  # back from review to the focused button
        wait_for_speech(r"\S", before)
        if heard is not None:
            break
    check(heard is not None, "flat review did not read both scores: " + repr(said()[mark:]))


def open_game(w, game_env):
    """Starts the game in `w`'s language, on the keyboard its letters are on, and waits for
    Orca to read its window: the game, the mark in Orca's speech where it started, and how
    Orca read the window (see window_read())."""
    env = dict(game_env)
    if w["language"]:
        env["LANGUAGE"] = w["language"]
    # The keyboard the language's letters are on, the first layout the one that types.
    if w.get("layout"):
        harness.use_layouts(w["layout"])
    mark = len(said())
    game = start(game_path, env=env, stderr=None)
    read = window_read(w, mark)
    check(read, f"Orca did not read the new window in {w['language'] or 'English'}: {said()[mark:]!r}")
    return game, mark, read


def quit_game(game, w=None):
    """Ends the game with Ctrl+Q, and puts the keyboard back on its Latin layout."""
    harness.press("ctrl", "q")
    try:
        game.wait(timeout=30)
    except subprocess.TimeoutExpired:
        check(False, "Ctrl+Q did not end the game")
    if w is not None and w.get("layout"):
        harness.use_layouts("us")


def play(words, game_env):
    """One whole game with Orca listening, from the window's opening to the credits."""
    w = words
    standing = lambda move: standing_pattern(w, move)
    game, mark, read = open_game(w, game_env)

    # Workaround (Orca 48): Orca 48 speaks the standing's notification a moment after the window:
    # review keys pressed meanwhile would be answered out of turn.
    wait_for_quiet()
    # The window, the button with the keyboard, the new game and its standing, each once.
    opening = said()[mark:]
    print(f"--- the opening in {w['language'] or 'English'}: {opening!r}")
    if read == "read":
        for what, pattern in (("the window", r"A Quorvish"), ("the Tails button", w["play_tails"]),
                              ("the new game", w["new_game"]), ("the standing", new_game_pattern(w))):
            times = len(re.findall(pattern, opening))
            check(times == 1, f"the opening told {what} {times} times: {opening!r}")
    else:
        print(f"--- not checked on Orca 48: the opening once, as Orca 48 read it only in part: {opening!r}")
    flat_review_reads_scores(w)

    said_after("Space", ["space"], standing(1))
    said_after(w["tails"].upper(), [w["tails"]], standing(2))
    # "Where am I" on either move button tells the standing of now, also on the one that
    # has just taken the keyboard.
    for keys, button in ((), w["tails_name"]), (("Tab",), w["heads_name"]):
        if keys:
            said_after("Tab", keys, button)
        # Workaround (Orca 48): Orca 48 keeps what it last said of an object for up to two seconds,
        # its description among it: a "where am I" asked sooner gets the standing of then. It
        # tells no one when the two seconds are up, so the test waits them out, there alone.
        if ORCA_MAJOR == 48:
            time.sleep(2.5)
        mark = len(said())
        harness.press("KP_Enter")
        heard = wait_for_speech(rf"{button}.*" + filled(w, w["standing"]), mark, seconds=5 if ORCA_MAJOR == 48 else 20)
        print(f"--- where am I on {button} after two moves: {said()[mark:]!r}")
        told = re.search(filled(w, w["move"]), heard or "")
        # Workaround (Orca 48): Orca 48.1 also keeps, for a minute, a description read through the
        # control that describes a button (the game tells the new standing there at once, as
        # ScreenReaderTest reads), keyed so that it can even land on another button: its "where am
        # I" may tell an earlier turn's standing, or none.
        lagging = ORCA_MAJOR == 48 and (told is None or int(told.group(1)) < 2) and wait_for_speech(button, mark)
        check(told is not None and int(told.group(1)) == 2 or lagging,
              f"'where am I' on {button} did not tell the standing of move 2: {said()[mark:]!r}")
        if lagging:
            print(f"--- not checked on Orca 48: the standing in 'where am I' on {button}, which told "
                  f"{'move ' + told.group(1) if told else 'none'}: {said()[mark:]!r}")
    said_after(f"Alt+{w['heads'].upper()}", ["alt", w["heads"]], standing(3))
    said_after("F2", ["F2"], rf"{w['new_game']}\W+" + new_game_pattern(w))

    # The rest of the game quickly, as a player who knows it by heart, each turn waited for.
    game_start = len(said())
    missed = 0
    for move in range(1, 100):
        missed = missed + 1 if said_after(f"turn {move}", [w["tails"]], standing(move)) is None else 0
        if missed == 3:
            check(False, f"three turns in a row went unspoken in {w['language'] or 'English'}: the game is left")
            break
    over = (scorer_pattern(w) + rf"{w['game_over']}\W+"
            rf"({w['human_wins']}|{w['velmor_wins']}|{w['draw']})\W+" + filled(w, w["scores"]) + rf"\W+{w['final']}\b")
    last_turn = said_after("the hundredth turn", [w["heads"]], over)
    mark = len(said())

    credits = rf"Darnow's Quorvish\. Quorvish team\. \S+\. {re.escape(w['email'])}\S+@\S+"
    harness.press("alt", w["about"])
    if wait_for_speech(credits, mark) is None and ORCA_MAJOR == 48 and "@" not in said()[mark:]:
        # Workaround (Orca 48): Orca 48 now and then misses the keyboard's move to OK and says
        # nothing of the panel; a player closes it and opens it again.
        harness.press("Escape")
        wait_for_speech(r"\S", len(said()))
        harness.press("alt", w["about"])
    check(wait_for_speech(credits, mark) is not None,
          f"after Alt+{w['about'].upper()} Orca did not read the credits: {said()[mark:]!r}")
    heard = said_after("'where am I' on OK", ["KP_Enter"], rf"{w['ok']}.*")
    # Workaround (Orca 48), checked on every Orca: Orca 48 read the default button's Enter as a
    # stray letter.
    check(heard is None or not re.search(r"\s[^\W\d_]\W*$", heard.strip()),
          "'where am I' on OK ends with a stray letter: " + repr(heard))
    print(f"--- where am I on OK: {heard!r}")
    # The panel's credits once, however the reader comes to them: as news or with the panel.
    about = said()[mark:]
    check(len(re.findall(r"@example\.org", about)) == 1, "the credits were spoken more than once: " + repr(about))

    # A copy spoken late would come while the next turns were played, or after the last,
    # before the game over that followed it.
    turns = said()[game_start:mark]
    check_every_turn(w, turns, 1, 99)
    heard = last_turn
    if heard:
        _, winner, human, velmor = re.search(over, heard).groups()
        human, velmor = int(human), int(velmor)
        check(human + velmor == 100, f"the final score {human} and {velmor} is not of 100 turns")
        expected = w["human_wins"] if human > velmor else w["velmor_wins"] if velmor > human else w["draw"]
        check(winner == expected, f"at {human} to {velmor} Orca said {winner!r}")
        check(len(re.findall(w["game_over"], turns)) == 1, "the game over was spoken more than once: " + repr(turns[-300:]))
        check("grayed" not in heard and "grisé" not in heard, "the keyboard hopped to a disabled button: " + repr(heard))
    print(f"--- the last turns in {w['language'] or 'English'}: {said()[game_start:mark][-300:]}")
    harness.press("Escape")
    quit_game(game, w)


def voiced():
    """What the stand-in voice has said at a voice's pace: a list of utterances, each the
    words it got to say, as (time said, word)."""
    with open(heard_file, "rb") as f:
        lines = f.read().split(b"\n")[1:]
    told = []
    for line in lines:
        words = []
        for field in line.split(b"\t")[1:]:
            at, word = field.split(b" ", 1)
            try:
                word = word.decode("utf-8")
            except UnicodeDecodeError:
                word = word.decode("latin-1")
            words.append((float(at), word))
        told.append(words)
    return told


def heard_at_a_pace(w, game_env, moves=20, pace=1.0, rate=30):
    """A game's first turns played at a key a second, Orca's voice saying 30 characters a
    second, a practised listener's rate: prints how many turns' news, who scored and the
    score, was heard to its end before the next key."""
    game, mark, _ = open_game(w, game_env)
    wait_for_quiet()
    first = len(voiced())
    with open(rate_file, "w") as f:
        f.write(str(rate))
    # The player's pace, not a wait for the game: a key every `pace` seconds.
    begun = time.time()
    pressed = []
    for move in range(moves):
        time.sleep(max(0.0, begun + move * pace - time.time()))
        pressed.append(time.time())
        harness.press(w["tails"])
    pressed.append(pressed[-1] + pace)
    wait_for_quiet(quiet=2, seconds=30)
    with open(rate_file, "w") as f:
        f.write("0")
    told = voiced()[first:]
    heard = set()
    for move in range(1, moves + 1):
        said_in_time = " ".join(word for utterance in told for at, word in utterance if pressed[move - 1] <= at <= pressed[move])
        heard.update(told_move for told_move, *_ in turns_told(w, said_in_time) if told_move == move)
    print(f"--- at a key a second and {rate} characters a second in {w['language'] or 'English'}, "
          f"{len(heard)} of {moves} turns heard whole before the next key: "
          + " | ".join(" ".join(f"{at - begun:.2f} {word}" for at, word in utterance) for utterance in told))
    # How much is heard in time is a measure of speed, printed above; what Orca was asked to
    # say is checked: every turn, once.
    check_every_turn(w, said()[mark:], 1, moves)
    quit_game(game, w)


def clicks_heard_once(game_env):
    """Each click tells its turn once, and nothing else where the keyboard stays: a left
    click leaves the keyboard where it is, a right click leaves it on the button clicked,
    after a flicker to the other that is seen and not heard."""
    import pyatspi
    w = LANGUAGES[0]
    game, _, _ = open_game(w, game_env)
    wait_for_quiet()
    app = harness.application()
    names = {"Tails": w["play_tails"], "Heads": "play Heads"}
    keyboard = "Tails"
    transcripts = []
    for move, (button, side) in enumerate((("Heads", 1), ("Tails", 1), ("Heads", 1), ("Tails", 1), ("Tails", 3),
                                           ("Heads", 3), ("Tails", 1), ("Heads", 3), ("Heads", 1), ("Tails", 3)), start=1):
        mark = len(said())
        harness.click(pyatspi.ROLE_PUSH_BUTTON, names[button], side, app)
        moved = side == 3 and keyboard != button
        keyboard = button if side == 3 else keyboard
        check(wait_for_speech(standing_pattern(w, move), mark) is not None,
              f"a click on {button} did not tell move {move}: {said()[mark:]!r}")
        wait_for_quiet(quiet=0.5)
        heard = said()[mark:]
        transcripts.append(f"{'right' if side == 3 else 'left'} {button}: {heard.strip()!r}")
        check(len(re.findall(standing_pattern(w, move), heard)) == 1, f"a click told move {move} more than once: {heard!r}")
        # Where the keyboard stays, Orca tells neither a button nor a standing. Where it comes
        # with a right click, Orca tells the button with its standing, the new one, or, when
        # the turn's news comes first, the news alone.
        told_buttons = re.findall(r"play (?:Tails|Heads)", heard)
        standings = [int(m[2]) for m in re.findall(filled(w, w["standing"]), heard)]
        # Workaround (Orca 48): the description Orca 48.1 kept, from this button or another, in
        # the game before (see play()).
        kept = ORCA_MAJOR == 48 and moved and told_buttons == [names[button]] and standings != [move]
        if kept:
            print(f"--- not checked on Orca 48: the standing told with {button} after a right click: {heard!r}")
        check((told_buttons, standings) == ([], []) or moved and told_buttons == [names[button]] and (standings == [move] or kept),
              f"a {'right' if side == 3 else 'left'} click on {button} told {told_buttons} and the standings of "
              f"moves {standings}: {heard!r}")
    print("--- ten clicks: " + " | ".join(transcripts))
    # The last right click brought the keyboard to Tails, told or not: Orca knows it is there.
    if ORCA_MAJOR == 48:
        time.sleep(2.5)  # Orca 48's kept description, as in play()
    mark = len(said())
    harness.press("KP_Enter")
    wait_for_speech(rf"{w['play_tails']}.*" + filled(w, w["standing"], three=10), mark, seconds=5 if ORCA_MAJOR == 48 else 20)
    heard = said()[mark:]
    if ORCA_MAJOR == 48 and not re.search(w["play_tails"], heard):
        # Workaround (Orca 48): Orca 48 misses a move of the keyboard now and then (see window_read()).
        print(f"--- not checked on Orca 48: the keyboard's place after the clicks: {heard!r}")
    else:
        check(re.search(w["play_tails"], heard), f"'where am I' after ten clicks did not tell Tails: {heard!r}")
    standing = re.search(filled(w, w["standing"], three=10), heard)
    if ORCA_MAJOR == 48 and standing is None:
        print(f"--- not checked on Orca 48: the standing in 'where am I' after the clicks: {heard!r}")
    else:
        check(standing is not None, f"'where am I' after ten clicks did not tell move 10: {heard!r}")
    print(f"--- where am I after the clicks: {heard!r}")
    quit_game(game)


def read_with_a_late_bus(game_env):
    """The game started while the accessibility bus is slow to give its address, as on a
    loaded desktop: Orca reads the window still, and where the keyboard is."""
    late = subprocess.Popen(["/usr/bin/python3", os.path.join(os.path.dirname(__file__), "LateAccessibilityBus.py"), "3"],
                            stdout=subprocess.PIPE, text=True)
    children.append(late)
    env = dict(game_env, DBUS_SESSION_BUS_ADDRESS=late.stdout.readline().strip())
    mark = len(said())
    game = start(game_path, env=env, stderr=None)
    check(window_read(LANGUAGES[0], mark),
          f"with a late accessibility bus Orca did not read the window: {said()[mark:]!r}")
    # Workaround (Orca 48): Orca 48.1 may tell a description it kept from another button, or none
    # (see play()).
    standing = r"" if ORCA_MAJOR == 48 else r".*Human 0, Velmor 0, move 0\b"
    said_after("'where am I' with a late accessibility bus", ["KP_Enter"], rf"Tails{standing}")
    if ORCA_MAJOR == 48:
        print("--- not checked on Orca 48: the standing in 'where am I' with a late accessibility bus")
    quit_game(game)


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


def reader_turned_on_mid_game(game_env):
    """A player who turns the screen reader on while the game runs hears the next turn."""
    words = LANGUAGES[0]
    game = start(game_path, env=game_env, stderr=None)
    check(harness.active_window("A Quorvish"), "the game's window did not take the keyboard")
    harness.press(words["tails"])
    start_orca()
    if wait_for_speech(r"Screen reader on", 0, seconds=60) is None:
        print("FAIL: Orca did not start: it never said 'Screen reader on'. Its speech: "
              + repr(said()) + "; it and unshare said: " + orca_complaints(), file=sys.stderr)
        sys.exit(2)
    check(wait_for_speech(rf"{words['play_tails']}.*" + filled(words, words["standing"], three=1), 0, seconds=30),
          "Orca, started after the game, did not say where the keyboard is: " + repr(said()))
    mark = len(said())
    # Workaround (Orca 51): Orca 51 may keep a key it has just echoed from the game while it
    # finishes starting: the key is pressed again until the game has played it, as a player would.
    app = harness.application()
    for _ in range(3):
        harness.press(words["tails"])
        deadline = time.time() + 5
        while harness.move(app) != 2 and time.time() < deadline:
            time.sleep(0.1)
        if harness.move(app) == 2:
            break
    check(wait_for_speech(standing_pattern(words, 2), mark, seconds=30) is not None,
          "the first turn after Orca started was not spoken: " + repr(said()[mark:]))
    said_after("the next turn", [words["tails"]], standing_pattern(words, 3))
    check(len(re.findall(standing_pattern(words, 2), said()[mark:])) == 1,
          "the first turn after Orca started was not spoken once: " + repr(said()[mark:]))
    print(f"--- the first turns after Orca started: {said()[mark:]!r}")
    quit_game(game)


def stand_in_orca():
    """A process named orca outside the test, as a player's own screen reader would be."""
    stand_in = os.path.join(scratch, "orca")
    os.symlink("/bin/sleep", stand_in)
    return start(stand_in, "infinity")


try:
    others_orca = stand_in_orca()
    start("openbox")
    if not harness.window_manager():
        print("FAIL: openbox did not start", file=sys.stderr)
        sys.exit(2)
    # The accessibility bus runs from the session's start (OnXvfb.sh), with no reader on.
    if not accessibility_bus():
        print("FAIL: the accessibility bus did not come within 30 s", file=sys.stderr)
        sys.exit(2)

    game_env = dict(os.environ)
    game_env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    reader_turned_on_mid_game(game_env)
    for words in LANGUAGES:
        # Workaround (Orca 48): Orca 48.1 (Debian 13) plays these two windows unreliably: its list
        # of the mirrored window's objects now and then lacks the human's score box (2 games in 9),
        # and on two busy cores it let a Tab go unspoken and told a stale standing in the Arabic
        # game. Orca 43 and 51 read both every time.
        if words.get("not_on_orca") == ORCA_MAJOR:
            print(f"--- {words['language']} is not played with Orca {ORCA_MAJOR}")
            continue
        play(words, game_env)
    clicks_heard_once(game_env)
    # English, and a language of longer words.
    for words in LANGUAGES[:2]:
        heard_at_a_pace(words, game_env)
    read_with_a_late_bus(game_env)
    check(others_orca.poll() is None, "the Orca the test did not start was ended")
finally:
    finish()
    print("--- Orca said: " + said())
    shutil.rmtree(scratch, ignore_errors=True)

if failures:
    sys.exit(1)
print("PASS: Orca, turned on mid-game, spoke every turn once with who scored, the new game, the game over with the"
      " winner and the credits once, in every language played, read the window with a late accessibility bus,"
      " and left another Orca running")
