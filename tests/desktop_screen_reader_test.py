# SPDX-License-Identifier: GPL-3.0-or-later
"""The real vexlo as a screen reader meets it through AT-SPI: the board's table of cells and
their names, the panel's values and the status line's sentences, while a game is played with
the keys alone. tests/desktop_screen_reader_test.sh gives it a private D-Bus session, a display
with a window manager and the accessibility bus.

    desktop_screen_reader_test.py VEXLO
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 15
LANES = 8
SQUARES = 10
RUNNERS = 6

said = []  # the status line's sentences, as the reader was told them
focused = []  # the names of the objects that took the focus, in order
renamed = []  # the new names objects were given, in order


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    print("said so far: %r" % said, file=sys.stderr)
    print("renamed: %r" % renamed[-10:], file=sys.stderr)
    sys.exit(1)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, found):
    """Runs the event loop until found() gives something, then returns it."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        pump()
        got = found()
        if got:
            return got
        if time.monotonic() > deadline:
            fail("no %s within %d seconds" % (what, WAIT_SECONDS))
        time.sleep(0.02)


def on_text_inserted(event):
    if event.source.getRoleName() == "status bar":
        said.extend(line for line in str(event.any_data).split("\n") if line)


def on_name_changed(event):
    renamed.append(event.source.name)


def on_focus(event):
    if event.detail1 == 1:
        focused.append(event.source.name)


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def said_since(start, pattern):
    """The first sentence said from index `start` on that matches, as (index, match)."""
    for i in range(start, len(said)):
        match = re.fullmatch(pattern, said[i])
        if match:
            return i, match
    return None


def starting_content(lane, square):
    if lane < 2 or lane > 7:
        return "empty"
    return {1: "your runner", 2: "a jammer", SQUARES - 1: "a jammer",
            SQUARES: "the computer's runner"}.get(square, "empty")


def main():
    program = sys.argv[1]
    registry = pyatspi.Registry
    # Listening before the program starts, so it knows from the start that someone listens.
    registry.registerEventListener(on_text_inserted, "object:text-changed:insert")
    registry.registerEventListener(on_focus, "object:state-changed:focused")
    registry.registerEventListener(on_name_changed, "object:property-change:accessible-name")

    home = tempfile.mkdtemp()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C", LC_ALL="C",
               LANGUAGE="", HOME=home, XDG_CONFIG_HOME=home)
    started = time.monotonic()
    process = subprocess.Popen([program], env=env)
    try:
        play(registry)
    finally:
        process.terminate()
        process.wait(10)
        shutil.rmtree(home, ignore_errors=True)
    print("said:\n  " + "\n  ".join(said))
    print("played in %.1f seconds" % (time.monotonic() - started))


def find(root, role, name=None):
    return pyatspi.findDescendant(
        root, lambda o: o.getRoleName() == role and (name is None or o.name == name))


def has(thing, state):
    return thing is not None and thing.getState().contains(state)


def answer_box(app, key_name):
    """Waits for the box the status line has just said to be on screen with the keys, answers
    it with the key and waits for it to go."""
    box = wait_for("the box", lambda: pyatspi.findDescendant(
        app, lambda o: o.getRoleName() == "alert" and has(o, pyatspi.STATE_ACTIVE)))
    key(key_name)
    wait_for("the box to close", lambda: not has(box, pyatspi.STATE_SHOWING) or None)


def play(registry):
    def application():
        for app in registry.getDesktop(0):
            if app is not None and app.name == "vexlo" and find(app, "panel", "Board") is not None:
                return app
        return None

    app = wait_for("vexlo on the accessibility bus", application)
    board = find(app, "panel", "Vexlo board")
    table = find(board, "panel", "Board")
    status = find(board, "status bar")
    if status is None:
        fail("no status line")
    cells = table.queryTable()
    if (cells.nRows, cells.nColumns, table.childCount) != (SQUARES, LANES, SQUARES * LANES):
        fail("the table is %d by %d with %d children" %
             (cells.nRows, cells.nColumns, table.childCount))

    def cell(lane, square):
        return cells.getAccessibleAt(SQUARES - square, lane - 1)

    def name(lane, square):
        return cell(lane, square).name

    def values():
        return [child.name for child in board if child.getRoleName() == "label"]

    for lane in range(1, LANES + 1):
        for square in range(1, SQUARES + 1):
            expected = "lane %d, square %d: empty" % (lane, square)
            if name(lane, square) != expected or cell(lane, square).getRoleName() != "table cell":
                fail("before the first game %r, expected %r" % (name(lane, square), expected))

    def board_has_keys():
        return has(table, pyatspi.STATE_FOCUSED)

    wait_for("the board to take the keys", board_has_keys)
    # Quick, chosen through its menu item's action, as a reader can: the computer's turns go by
    # sooner. (A pull-down opened by keys closes again if the window manager hands the focus
    # round once more while the window settles.)
    quick = find(app, "menu item", "Quick")
    actions = quick.queryAction()
    actions.doAction(0)
    wait_for("Quick checked", lambda: has(quick, pyatspi.STATE_CHECKED))
    wait_for("the board to take the keys again", board_has_keys)
    key("ctrl+n")
    at, _ = wait_for("the opening roll", lambda: said_since(0, r".*opening roll.*"))
    human_first = said[at].startswith("You win")
    # Behind the opening roll's box the game is set up.
    for lane in range(1, LANES + 1):
        for square in range(1, SQUARES + 1):
            expected = "lane %d, square %d: %s" % (lane, square, starting_content(lane, square))
            if name(lane, square) != expected:
                fail("at the start %r, expected %r" % (name(lane, square), expected))
    shown = values()
    if not ("Your home: 0 of %d runners" % RUNNERS in shown and
            "The computer's home: 0 of %d runners" % RUNNERS in shown and
            any(re.fullmatch(r"Your race count: \d+ squares to go, \d+ jammers ahead", v)
                for v in shown)):
        fail("the panel's values are %r" % shown)
    answer_box(app, "Return")

    if not human_first:
        wait_for("the computer's first move", lambda: said_since(
            at, r"The computer (moved .*|cannot move)\."))

    # The player's turn: a roll, and a pass box whenever the die allows no move.
    start = at + 1
    while True:
        roll, die = wait_for("the player's roll", lambda: said_since(start, r"You rolled (\d)\."))
        # The box, if any, is said before it opens, so the status line has it by now.
        if status.name.startswith("No move is possible"):
            answer_box(app, "Return")
            start = roll + 1
            continue
        break
    if "Your die: %s" % die.group(1) not in values():
        fail("the die shown is not %s: %r" % (die.group(1), values()))

    # Hint marks the move to play; the cursor walks there and plays it.
    wait_for("the board to take the keys after the box", board_has_keys)
    # The board says the cursor's cell as it takes the keys, before the cursor is shown.
    wait_for("the cursor's cell focused",
             lambda: focused and focused[-1].startswith("lane 4, square 1: "))
    key("ctrl+h")

    def hinted():
        marked = [(lane, square) for lane in range(1, LANES + 1)
                  for square in range(1, SQUARES + 1) if re.search(r", Hint moves (from )?here$", name(lane, square))]
        return marked or None

    marked = wait_for("Hint's marks", hinted)
    at_cursor = [4, 1]  # the cursor starts hidden on the middle of the player's row
    cursor_shown = [False]

    def walk_to(lane, square):
        if not cursor_shown[0]:
            key("Up")  # the first arrow only shows the cursor where it is
            cursor_shown[0] = True
        while at_cursor[0] != lane:
            step = 1 if lane > at_cursor[0] else -1
            key("Right" if step > 0 else "Left")
            at_cursor[0] += step
        while at_cursor[1] != square:
            step = 1 if square > at_cursor[1] else -1
            key("Up" if step > 0 else "Down")
            at_cursor[1] += step
        prefix = "lane %d, square %d: " % (lane, square)
        wait_for("the focus on " + prefix,
                 lambda: focused and focused[-1].startswith(prefix))

    before = len(said)
    origin = next(m for m in marked if "jammer" in name(*m) or "your runner" in name(*m))
    walk_to(*origin)
    if "your runner" in name(*origin):
        key("Return")
        wait_for("the player's move", lambda: said_since(
            before, r"You moved the runner from lane %d, square %d (to square \d+|home)\." % origin))
    else:
        target = next(m for m in marked if m != origin)
        key("space")
        wait_for("the jammer picked", lambda: ", picked" in name(*origin))
        walk_to(*target)
        key("space")
        wait_for("the player's move", lambda: said_since(
            before, r"You moved a jammer from lane %d, square %d to lane %d, square %d\." %
            (origin + target)))
        moved_to = "lane %d, square %d: a jammer you just moved" % target
        wait_for("the reader told of " + moved_to, lambda: moved_to in renamed)
        if name(*target) != moved_to:
            fail("the jammer's cell says %r" % name(*target))

    # The computer's turn, said as it goes, and the turn back to the player.
    _, rolled = wait_for("the computer's roll", lambda: said_since(
        before, r"The computer rolled (\d)\."))
    at, moved = wait_for("the computer's move", lambda: said_since(
        before, r"The computer (moved a jammer from lane \d, square \d+ to lane (\d), "
                r"square (\d+)|moved the runner from lane \d, square \d+[^.]*|cannot move)\."))
    if moved.group(2):
        lane, square = int(moved.group(2)), int(moved.group(3))
        moved_to = "lane %d, square %d: a jammer the computer just moved" % (lane, square)
        wait_for("the reader told of " + moved_to, lambda: moved_to in renamed)
        if name(lane, square) != moved_to:
            fail("the computer's jammer's cell says %r" % name(lane, square))
    wait_for("the player's next roll", lambda: said_since(at, r"You rolled \d\.|No move .*"))


if __name__ == "__main__":
    main()
