// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_texts.h"

#include <QtGlobal>

namespace vexlo {

namespace {

// The wording must be exactly that of the constant; a test holds the two together.
const char* const TEXTS[] = {
    // The menu bar (core/menu.h, the level names from core/levels.h).
    QT_TRANSLATE_NOOP("vexlo", "&Game"),
    QT_TRANSLATE_NOOP("vexlo", "&New Game"),
    QT_TRANSLATE_NOOP("vexlo", "&Hint"),
    QT_TRANSLATE_NOOP("vexlo", "&Undo"),
    QT_TRANSLATE_NOOP("vexlo", "&Save Game..."),
    QT_TRANSLATE_NOOP("vexlo", "&Open Game..."),
    QT_TRANSLATE_NOOP("vexlo", "&Review Game"),
    QT_TRANSLATE_NOOP("vexlo", "E&xit"),
    QT_TRANSLATE_NOOP("vexlo", "&Level"),
    QT_TRANSLATE_NOOP("vexlo", "&Beginner"),
    QT_TRANSLATE_NOOP("vexlo", "&Intermediate"),
    QT_TRANSLATE_NOOP("vexlo", "&Advanced"),
    QT_TRANSLATE_NOOP("vexlo", "&Expert"),
    QT_TRANSLATE_NOOP("vexlo", "&Master"),
    QT_TRANSLATE_NOOP("vexlo", "&Quick"),
    QT_TRANSLATE_NOOP("vexlo", "&Help"),
    QT_TRANSLATE_NOOP("vexlo", "&Help Topics"),
    QT_TRANSLATE_NOOP("vexlo", "&About Vexlo..."),
    // The game's boxes (core/game.h).
    // QUIT_QUESTION
    QT_TRANSLATE_NOOP("vexlo", "Quit this game?"),
    // QUIT_CAPTION
    QT_TRANSLATE_NOOP("vexlo", "Quit?"),
    // HUMAN_WINS_OPENING
    QT_TRANSLATE_NOOP("vexlo", "You win the opening roll.\n         Your move!"),
    // COMPUTER_WINS_OPENING
    QT_TRANSLATE_NOOP("vexlo", "Computer wins the opening roll,\n         and will move first."),
    // GAME_OVER_CAPTION
    QT_TRANSLATE_NOOP("vexlo", "Game Over"),
    // HUMAN_WINS_TEXT
    QT_TRANSLATE_NOOP("vexlo", "Congratulations, you win!\n\nWould you like to play again?"),
    // COMPUTER_WINS_TEXT
    QT_TRANSLATE_NOOP("vexlo", "Sorry, you lose.\n\nWould you like to play again?"),
    // USE_RIGHT_BUTTON
    QT_TRANSLATE_NOOP("vexlo", "Use the right mouse button\nto move a runner."),
    // HOLD_RUNNER_TO_MOVE
    QT_TRANSLATE_NOOP("vexlo", "Hold a runner\nto move it."),
    // PRESS_RETURN_TO_MOVE
    QT_TRANSLATE_NOOP("vexlo", "Press Return\nto move a runner."),
    // SELECT_JAMMER_OR_RUNNER
    QT_TRANSLATE_NOOP("vexlo", "Please select a jammer or one\nof your own runners to move"),
    // JAMMER_JUST_MOVED
    QT_TRANSLATE_NOOP("vexlo", "Cannot move a jammer\njust moved by opponent."),
    // LANE_CLOSED
    QT_TRANSLATE_NOOP("vexlo", "Your opponent has just moved\na jammer from this lane.\nYou cannot "
                               "move a jammer into\nthis lane on the following turn."),
    // NOT_LEGAL_JAMMER_MOVE
    QT_TRANSLATE_NOOP("vexlo", "Not a legal jammer move!"),
    // RUNNER_BLOCKED
    QT_TRANSLATE_NOOP("vexlo", "That runner is blocked\nby a jammer."),
    // NO_MOVE_POSSIBLE
    QT_TRANSLATE_NOOP("vexlo", "No move is possible with this die.\nYour turn passes."),
    // The review's picture (ui/review_painter.h, ReviewTexts).
    QT_TRANSLATE_NOOP("vexlo", "Move %1 of %2"),
    QT_TRANSLATE_NOOP("vexlo", "You, die %1"),
    QT_TRANSLATE_NOOP("vexlo", "Computer, die %1"),
    QT_TRANSLATE_NOOP("vexlo", "no move"),
    QT_TRANSLATE_NOOP("vexlo", "good move"),
    QT_TRANSLATE_NOOP("vexlo", "inaccuracy"),
    QT_TRANSLATE_NOOP("vexlo", "mistake"),
    QT_TRANSLATE_NOOP("vexlo", "blunder"),
    QT_TRANSLATE_NOOP("vexlo", "%1 points lost"),
    QT_TRANSLATE_NOOP("vexlo", "Master's move is marked on the board."),
    QT_TRANSLATE_NOOP("vexlo", "Your win chance: %1%"),
    QT_TRANSLATE_NOOP("vexlo", "Your win chance after each move"),
    QT_TRANSLATE_NOOP("vexlo", "%1%"),
    QT_TRANSLATE_NOOP("vexlo", "Your accuracy: %1 points lost a move on average"),
    QT_TRANSLATE_NOOP("vexlo", "Inaccuracies: %1   Mistakes: %2   Blunders: %3"),
    QT_TRANSLATE_NOOP("vexlo", "Luck of the dice: you %1, the computer %2"),
    // What the board says to a screen reader (session/spoken_game.h).
    QT_TRANSLATE_NOOP("vexlo", "You rolled %1."),
    QT_TRANSLATE_NOOP("vexlo", "The computer rolled %1."),
    QT_TRANSLATE_NOOP("vexlo", "You moved a jammer from lane %1, square %2 to lane %3, square %4."),
    QT_TRANSLATE_NOOP("vexlo",
                      "The computer moved a jammer from lane %1, square %2 to lane %3, square %4."),
    QT_TRANSLATE_NOOP("vexlo", "You moved the runner from lane %1, square %2."),
    QT_TRANSLATE_NOOP("vexlo", "The computer moved the runner from lane %1, square %2."),
    QT_TRANSLATE_NOOP("vexlo", "You moved the runner from lane %1, square %2 to square %3."),
    QT_TRANSLATE_NOOP("vexlo",
                      "The computer moved the runner from lane %1, square %2 to square %3."),
    QT_TRANSLATE_NOOP(
        "vexlo",
        "You moved the runner from lane %1, square %2 over the computer's runner to square %3."),
    QT_TRANSLATE_NOOP(
        "vexlo",
        "The computer moved the runner from lane %1, square %2 over your runner to square %3."),
    QT_TRANSLATE_NOOP("vexlo", "You moved the runner from lane %1, square %2 home."),
    QT_TRANSLATE_NOOP("vexlo", "The computer moved the runner from lane %1, square %2 home."),
    QT_TRANSLATE_NOOP(
        "vexlo", "You moved the runner from lane %1, square %2 over the computer's runner home."),
    QT_TRANSLATE_NOOP(
        "vexlo", "The computer moved the runner from lane %1, square %2 over your runner home."),
    QT_TRANSLATE_NOOP("vexlo",
                      "Hint: move the jammer from lane %1, square %2 to lane %3, square %4."),
    QT_TRANSLATE_NOOP("vexlo", "Hint: move the runner from lane %1, square %2 to square %3."),
    QT_TRANSLATE_NOOP("vexlo", "Hint: move the runner from lane %1, square %2 home."),
    QT_TRANSLATE_NOOP("vexlo",
                      "Master's move: the jammer from lane %1, square %2 to lane %3, square %4."),
    QT_TRANSLATE_NOOP("vexlo", "Master's move: the runner from lane %1, square %2 to square %3."),
    QT_TRANSLATE_NOOP("vexlo", "Master's move: the runner from lane %1, square %2 home."),
    QT_TRANSLATE_NOOP("vexlo", "This was Hint's advice."),
    QT_TRANSLATE_NOOP("vexlo", "You cannot move."),
    QT_TRANSLATE_NOOP("vexlo", "The computer cannot move."),
    QT_TRANSLATE_NOOP("vexlo", "The last move is taken back."),
    QT_TRANSLATE_NOOP("vexlo", "You win."),
    QT_TRANSLATE_NOOP("vexlo", "The computer wins."),
    QT_TRANSLATE_NOOP("vexlo", "lane %1, square %2: %3"),
    QT_TRANSLATE_NOOP("vexlo", "empty"),
    QT_TRANSLATE_NOOP("vexlo", "empty, closed to your jammers"),
    QT_TRANSLATE_NOOP("vexlo", "empty, closed to the computer's jammers"),
    QT_TRANSLATE_NOOP("vexlo", "a jammer"),
    QT_TRANSLATE_NOOP("vexlo", "a jammer you just moved"),
    QT_TRANSLATE_NOOP("vexlo", "a jammer the computer just moved"),
    QT_TRANSLATE_NOOP("vexlo", "your runner"),
    QT_TRANSLATE_NOOP("vexlo", "the computer's runner"),
    QT_TRANSLATE_NOOP("vexlo", "%1, picked"),
    QT_TRANSLATE_NOOP("vexlo", "%1, can move to square %2"),
    QT_TRANSLATE_NOOP("vexlo", "%1, can bear off"),
    QT_TRANSLATE_NOOP("vexlo", "%1, blocked"),
    QT_TRANSLATE_NOOP("vexlo", "%1, can move"),
    QT_TRANSLATE_NOOP("vexlo", "%1, the picked jammer can go here"),
    QT_TRANSLATE_NOOP("vexlo", "%1, Hint moves from here"),
    QT_TRANSLATE_NOOP("vexlo", "%1, Hint moves here"),
    QT_TRANSLATE_NOOP("vexlo", "Your die: %1"),
    QT_TRANSLATE_NOOP("vexlo", "The computer's die: %1"),
    QT_TRANSLATE_NOOP("vexlo", "Your die: none"),
    QT_TRANSLATE_NOOP("vexlo", "The computer's die: none"),
    QT_TRANSLATE_NOOP("vexlo", "Your home: %1 of %2 runners"),
    QT_TRANSLATE_NOOP("vexlo", "The computer's home: %1 of %2 runners"),
    QT_TRANSLATE_NOOP("vexlo", "Your race count: %1 squares to go, %2 jammers ahead"),
    QT_TRANSLATE_NOOP("vexlo", "The computer's race count: %1 squares to go, %2 jammers ahead"),
    // The About box (app/about_dialog.h).
    QT_TRANSLATE_NOOP("vexlo", "About Vexlo"),
    QT_TRANSLATE_NOOP("vexlo",
                      "Vexlo v1.0 for Windows 95\n\nCopyright © 1996 Example Games\n\nCreated by "
                      "the Example Games studio,\nprogrammed by the Vexlo team.\n\nVexlo and its "
                      "logos are trademarks\nof Example Games."),
};

} // namespace

// Hands out the English texts themselves, not translations: QT_TRANSLATE_NOOP only marks a literal
// for the translation tools and leaves it unchanged. A caller gets the player's wording by passing
// an entry to uiText, which looks it up by its exact English characters, so line breaks, runs of
// spaces, "&" and "%1" are all part of the key. Literals split over several source lines are
// joined by the compiler and form one entry.
std::span<const char* const> windowTexts() {
    // The span takes its length from the array's type, so a text added to the table is included
    // without a count to update. It only points at the table, which has static storage, so callers
    // may keep it for as long as the program runs.
    return TEXTS;
}

} // namespace vexlo
