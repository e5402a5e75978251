# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind player hears: the real vexlo played with the keys alone under the real Orca,
whose debug file records every utterance it speaks ("SPEECH OUTPUT: '...'"), held to a table of
key presses and the sentences each must make Orca say. The game is a kept one with three runners
a side left (tests/games/three_runners_left.vexlo), so a hop, a bear-off and the result come
within a few turns; the player then reviews it. Orca records what it speaks whether or not a
speech server answers; speech-dispatcher, where it starts, gets its stand-in module, so no sound
device is needed. Run by desktop_screen_reader_test.sh --speech in a private
D-Bus session on a private display.

    desktop_speech_test.py VEXLO GAME_FILE
"""

import os
import pty
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

import pyatspi
from gi.repository import GLib

from desktop_screen_reader_test import find, has, pump

WAIT_SECONDS = 60

# Orca itself, with its debug output cut to the utterances: the whole of it (every event it
# sees, at length) slows it so much on a busy machine that the keys it is sent wait for it.
SPEECH_ONLY = """
import runpy, sys
import orca.debug
said = orca.debug.println
orca.debug.println = lambda level, text="", *rest: (
    said(level, text, *rest) if "SPEECH OUTPUT" in str(text) or "Screen reader" in str(text)
    else None)
sys.argv = sys.argv[1:]
runpy.run_path(sys.argv[0], run_name="__main__")
"""
SQUARES = 10

heard = []  # what Orca has spoken so far, in order


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    print("Orca said, last first:\n  " + "\n  ".join(reversed(heard[-40:])), file=sys.stderr)
    sys.exit(1)


def overhear(terminal):
    """Collects Orca's utterances from its debug output, which it writes to a terminal: a file
    it would keep in its buffer until it has more to write, a terminal gets line by line."""
    # Orca's whole debug output, kept where VEXLO_ORCA_LOG names a file, to read why it spoke.
    copy = open(os.environ["VEXLO_ORCA_LOG"], "wb") if os.environ.get("VEXLO_ORCA_LOG") else None
    pending = b""
    utterance = None  # an utterance that runs over more than one line
    end = re.compile(r"(.*?)' ?(?:voice=\w+)?\{")
    while True:
        try:
            chunk = os.read(terminal, 65536)
        except OSError:
            return
        if not chunk:
            return
        if copy is not None:
            copy.write(chunk)
        pending += chunk
        *lines, pending = pending.split(b"\n")
        for raw in lines:
            line = raw.decode("utf-8", "replace").rstrip("\r")
            if utterance is None:
                at = line.find("SPEECH OUTPUT: '")
                if at < 0:
                    continue
                utterance, line = "", line[at + len("SPEECH OUTPUT: '"):]
            done = end.match(line)
            utterance += " " + (done.group(1) if done else line)
            if done:
                heard.append(" ".join(utterance.split()))
                utterance = None


def hears(what, pattern, since, seconds=WAIT_SECONDS):
    """Waits for Orca to speak a sentence that matches, from utterance `since` on; returns the
    utterance's index and the match."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        for i in range(since, len(heard)):
            match = re.search(pattern, heard[i])
            if match:
                return i, match
        if time.monotonic() > deadline:
            fail("Orca did not say %s (%r) within %d seconds" % (what, pattern, seconds))
        time.sleep(0.05)


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)
    time.sleep(0.15)


class Player:
    """The keys of a player who hears the board: the cursor walks cell by cell."""

    def __init__(self):
        self.at = [4, 1]  # the cursor starts hidden on the middle of the player's row
        self.shown = False

    def walk_to(self, lane, square):
        if self.shown and self.at == [lane, square]:
            return
        start = len(heard)
        if not self.shown:
            key("Up")  # the first arrow only shows the cursor where it is
            self.shown = True
        while self.at[0] != lane:
            step = 1 if lane > self.at[0] else -1
            key("Right" if step > 0 else "Left")
            self.at[0] += step
        while self.at[1] != square:
            step = 1 if square > self.at[1] else -1
            key("Up" if step > 0 else "Down")
            self.at[1] += step
        hears("the cell the cursor reached", r"lane %d, square %d: " % (lane, square), start)


def another_orca():
    """Whether an Orca of this user runs already: Orca runs once a user, and refuses to start."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           stdout=subprocess.DEVNULL, check=False)
    return found.returncode == 0


def main():
    if another_orca():
        print("desktop_speech_test.py: another Orca of this user is running: skipped")
        sys.exit(77)
    program, game_file = sys.argv[1], sys.argv[2]
    home = tempfile.mkdtemp()
    config = os.path.join(home, ".config")
    os.makedirs(os.path.join(config, "speech-dispatcher"))
    # The stand-in speech module: Orca speaks as ever, and nothing needs a sound device.
    with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
        conf.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n')
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C", LC_ALL="C",
               LANGUAGE="", HOME=home, XDG_CONFIG_HOME=config,
               XDG_DATA_HOME=os.path.join(home, ".local", "share"))
    terminal, orcas_end = pty.openpty()
    orca = subprocess.Popen(
        [sys.executable, "-c", SPEECH_ONLY, shutil.which("orca"), "-u", os.path.join(home, "orca"),
         "--debug-file", "/dev/stdout"], env=env, stdout=orcas_end, stderr=subprocess.DEVNULL)
    os.close(orcas_end)
    threading.Thread(target=overhear, args=(terminal,), daemon=True).start()
    process = None
    started = time.monotonic()
    try:
        deadline = time.monotonic() + WAIT_SECONDS
        while "Screen reader on." not in heard:
            if orca.poll() is not None and another_orca():
                print("desktop_speech_test.py: another Orca started beside this one: skipped")
                sys.exit(77)
            if time.monotonic() > deadline or orca.poll() is not None:
                fail("Orca did not start")
            time.sleep(0.1)
        # Orca has said it is on before it has found every application it listens to.
        time.sleep(2)
        process = subprocess.Popen([program, game_file], env=env)
        play()
    finally:
        for child in (process, orca):
            if child is not None:
                child.terminate()
                child.wait(10)
        shutil.rmtree(home, ignore_errors=True)
    print("Orca said:\n  " + "\n  ".join(heard))
    print("played in %.1f seconds" % (time.monotonic() - started))


# The kept game's position, the player to move: (lane, square) of the player's runners, the one
# in lane 6 with the computer's runner just ahead of it.
HOP_FROM = (6, 3)
BEAR_OFF_FROM = (2, 10)

CELL = r"lane (\d), square (\d+)"


def play():
    registry = pyatspi.Registry
    app = None
    deadline = time.monotonic() + WAIT_SECONDS
    while app is None:
        for candidate in registry.getDesktop(0):
            if candidate is not None and candidate.name == "vexlo" and \
                    find(candidate, "panel", "Board") is not None:
                app = candidate
        if app is None and time.monotonic() > deadline:
            fail("no vexlo on the accessibility bus")
        time.sleep(0.1)
    table = find(app, "panel", "Board")
    hears("the window as it opens", r"Vexlo frame\.", 0)
    while not has(table, pyatspi.STATE_FOCUSED):
        pump()
        time.sleep(0.05)
    player = Player()

    # Each step: what the player does, and what Orca must say for it (a pattern), searched in
    # what it says from the key press on, or for a step without keys, after what the step
    # before heard.
    after = [0]

    def step(what, keys, pattern):
        start = len(heard) if keys else after[0]
        for k in keys:
            key(k)
        at, match = hears(what, pattern, start)
        after[0] = at + 1
        return match

    player.walk_to(*HOP_FROM)
    hop = r"You moved the runner from lane 6, square 3 over the computer's runner to square \d+\."
    step("a hop", ["Return"], hop)
    step("the computer's roll", [], r"The computer rolled \d\.")
    step("the computer's move", [], r"The computer (moved .*|cannot move)\.")
    step("the player's roll", [], r"You rolled \d\.")
    step("Undo", ["ctrl+z"], r"The last move is taken back\.")
    step("the hop again", ["Return"], hop)
    step("the computer's reply", [], r"The computer (moved .*|cannot move)\.")
    step("the player's roll", [], r"You rolled \d\.")
    step("Hint", ["ctrl+h"], r"Hint: move the (runner|jammer) from %s" % CELL)
    player.walk_to(*BEAR_OFF_FROM)
    step("a bear-off", ["Return"], r"You moved the runner from lane 2, square 10 home\.")

    # Hint's moves from here on, until the game is decided: the result comes with the move that
    # decides it, the player's or the computer's.
    result = r"(You win|The computer wins)\."
    while True:
        said = step("the next turn or the result", [],
                    r"You rolled \d|%s|No move is possible" % result)
        decided = re.search(result, said.string)
        if decided:
            break
        if said.group(0).startswith("No move"):
            key("Return")
            continue
        hint = step("Hint", ["ctrl+h"],
                    r"Hint: move the (runner|jammer) from %s(?: to %s)?" % (CELL, CELL))
        origin = (int(hint.group(2)), int(hint.group(3)))
        player.walk_to(*origin)
        if hint.group(1) == "runner":
            moved = step("the runner's move", ["Return"],
                         r"You moved the runner from lane %d, square %d (to square|over|home)" %
                         origin)
        else:
            target = (int(hint.group(4)), int(hint.group(5)))
            key("space")
            player.walk_to(*target)
            moved = step("the jammer's move", ["space"],
                         r"You moved a jammer from lane %d, square %d to lane %d, square %d\." %
                         (origin + target))
        decided = re.search(result, moved.string)
        if decided:
            break
    # The moves were said as they came, of both kinds over the game.
    for kind, pattern in (("a jammer", r"(You|The computer) moved a jammer from %s to %s\." %
                           (CELL, CELL)),
                          ("a runner", r"(You|The computer) moved the runner from %s" % CELL)):
        if not any(re.search(pattern, h) for h in heard):
            fail("no move of %s was said" % kind)

    # The box after the result is spoken as it opens; No keeps the game for its review.
    box = "Congratulations, you win!" if decided.group(1) == "You win" else "Sorry, you lose."
    step("the result's box", [], re.escape(box))
    step("the box's answer", ["n"], r".")
    review = find(app, "menu item", "Review Game")
    start = len(heard)
    try:
        review.queryAction().doAction(0)
    except GLib.GError:
        pass  # the review is judged before the call returns, which may outlast D-Bus's wait
    hears("the review", r"Review", start, seconds=90)
    # Each step says the move's line as a sentence, then the move played in words.
    played = (r"Move (\d+) of (\d+): (You|Computer), die \d[^.]*(?:\.\d[^.]*)?\. "
              r"(You|The computer) (moved|cannot move)[^.]*\.")
    last = step("the review's last move", ["End"], played)
    previous = step("a step back", ["Left"], played)
    step("the first move", ["Home"], played.replace(r"Move (\d+)", "Move 1", 1))
    # The player followed Hint from the bear-off on: stepping on, a move of the player's where
    # Master would have moved otherwise says Master's move and that it was Hint's advice.
    advised = r"Master's move: the (jammer|runner) from %s[^.]*\. This was Hint's advice\." % CELL
    for n in range(2, int(last.group(2)) + 1):
        if re.search(advised, step("move %d of the review" % n, ["Right"], r"Move %d of" % n).string):
            break
    else:
        fail("no move of the review said Master's move and that it was Hint's advice")
    if previous.group(1) == "1":
        fail("the review did not step back from the last move")


if __name__ == "__main__":
    main()
