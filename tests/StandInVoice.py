#!/usr/bin/python3
"""A voice for speech-dispatcher's generic module that speaks into files: it writes each
utterance whole to the first file as it is asked to say it, and, while the third file gives
a rate in characters a second, takes as long as a voice at that rate would, writing to the
second file when it starts and each word with the time it has been said. Stopped midway, as
a reader stops speech at the player's next key, it leaves the words not yet said unwritten.
Usage: StandInVoice.py asked.txt heard.txt rate.txt 'text'"""
import os
import sys
import time

asked, heard, rate_file = sys.argv[1:4]
# The text as the module gave it, in whichever charset it has for the language.
text = os.fsencode(sys.argv[4])
with open(asked, "ab") as f:
    f.write(text + b"\n")
try:
    with open(rate_file) as f:
        rate = float(f.read().strip() or 0)
except (OSError, ValueError):
    rate = 0
if rate > 0:
    with open(heard, "ab") as f:
        # One line an utterance: its start, then each word said, as "time word".
        f.write(b"\n%.3f" % time.time())
        f.flush()
        for word in text.split():
            time.sleep((len(word.decode("utf-8", "replace")) + 1) / rate)
            f.write(b"\t%.3f %s" % (time.time(), word))
            f.flush()
