// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game of Vexlo: the state record, the scratch boards and the turn controller. Every move is
// made by the rules' one step (step.h) on the state's position, and each change it reports is
// painted at once. It reaches the screen, the timers and the message boxes only through the
// presentation, and the calendar only through the clock, so a test or a second program can run a
// fresh game without a window. Clicks arrive as cells: the frontend's hit test finds them.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/board.h"
#include "core/clock.h"
#include "core/computer_player.h"
#include "core/dice.h"
#include "core/game_state.h"
#include "core/pointer.h"
#include "core/presentation.h"
#include "core/record.h"
#include "core/runner_rule.h"

namespace vexlo {

// Menu command ids of the game.
constexpr int32_t ID_GAME_NEW = 40001;
constexpr int32_t ID_GAME_EXIT = 40002;
constexpr int32_t ID_GAME_UNDO = 40003;
constexpr int32_t ID_GAME_HINT = 40012;
// Keeping a game in a file and opening one: the host shows the file dialogs.
constexpr int32_t ID_GAME_SAVE = 40013;
constexpr int32_t ID_GAME_OPEN = 40014;

inline const std::string QUIT_QUESTION = "Quit this game?";
inline const std::string QUIT_CAPTION = "Quit?";
inline const std::string HUMAN_WINS_OPENING = "You win the opening roll.\n         Your move!";
inline const std::string COMPUTER_WINS_OPENING =
    "Computer wins the opening roll,\n         and will move first.";
inline const std::string GAME_OVER_CAPTION = "Game Over";
inline const std::string HUMAN_WINS_TEXT =
    "Congratulations, you win!\n\nWould you like to play again?";
inline const std::string COMPUTER_WINS_TEXT = "Sorry, you lose.\n\nWould you like to play again?";
inline const std::string USE_RIGHT_BUTTON = "Use the right mouse button\nto move a runner.";
// The same advice in the words of the other inputs (core/pointer.h).
inline const std::string HOLD_RUNNER_TO_MOVE = "Hold a runner\nto move it.";
inline const std::string PRESS_RETURN_TO_MOVE = "Press Return\nto move a runner.";
inline const std::string SELECT_JAMMER_OR_RUNNER =
    "Please select a jammer or one\nof your own runners to move";
inline const std::string JAMMER_JUST_MOVED = "Cannot move a jammer\njust moved by opponent.";
inline const std::string LANE_CLOSED =
    "Your opponent has just moved\na jammer from this lane.\nYou "
    "cannot move a jammer into\nthis lane on the following turn.";
inline const std::string NOT_LEGAL_JAMMER_MOVE = "Not a legal jammer move!";
inline const std::string RUNNER_BLOCKED = "That runner is blocked\nby a jammer.";
inline const std::string NO_MOVE_POSSIBLE = "No move is possible with this die.\nYour turn passes.";

enum class RunnerMoveResult { IGNORED, BLOCKED, MOVED, WON };

// The ticks of the computer's turn that act; every other tick does nothing.
constexpr int32_t COMPUTER_TIMER = 1;  // rolls the computer's die, then makes its move
constexpr int32_t HAND_BACK_TIMER = 2; // returns the turn to the player
constexpr int32_t PREPARE_TICK = 1;    // COMPUTER_TIMER: the player's move has been shown
constexpr int32_t MOVE_TICK = 3;       // COMPUTER_TIMER: the computer moves
constexpr int32_t HAND_BACK_TICK = 5;  // HAND_BACK_TIMER: the player's turn begins

// The steps that wait for the frontend: a box to be answered or closed, or the clock's next
// second. The game counts each that is outstanding; its continuation runs the named step.
enum class Awaiting : int32_t {
    QuitBeforeNewGame, // "Quit this game?" asked by New Game
    QuitBeforeExit,    // the same question asked by Exit
    Replay,            // a "Game Over" box
    OpeningRollShown,  // the box that says who won the opening roll
    TieSettled,        // the clock's next second after a tied opening roll
    PassShown,         // the box that says the player's turn passes
};
constexpr int32_t AWAITING_KINDS = 6;

class Game {
  public:
    Game(Presentation& presentation, Clock& clock);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void setComputerPlayer(ComputerPlayer* player) { computer_ = player; }
    // Dice from `source` instead of the clock; nullptr for the clock's again.
    void setDiceSource(DiceSource* source) { dice_ = source; }
    Presentation& presentation() { return view_; }
    Clock& clock() { return clock_; }

    // The live position is the state's base; the boards below are the scratch of the player's
    // jammer walks (the searches keep their own).
    GameState state;
    // What has happened in this game since New Game, in order.
    GameRecord record;
    Board legalityBoard;
    Board pathBoard;

    // New game, dice and the opening roll.
    void setUpBoard();
    int32_t rollDieTimeSeed();
    int32_t rollDieSquaredSeed();
    void reset(bool clearComputerWon);
    void onNewGame();
    // Decides who moves first, shows it, then begins that side's turn.
    void openingRoll();
    void beginTurn();

    // Jammer moves.
    void checkJammerMove(int32_t fromLane, int32_t fromSquare, int32_t toLane, int32_t toSquare,
                         int32_t die);
    // Keeps the cells of the first walk from the origin to the destination as the trail.
    void recordJammerPath(int32_t fromLane, int32_t fromSquare, int32_t toLane, int32_t toSquare,
                          int32_t die);
    void applyHumanJammerMove(int32_t fromLane, int32_t fromSquare, int32_t toLane,
                              int32_t toSquare, int32_t die);

    // Runner moves.
    RunnerMoveResult moveHumanRunner(int32_t lane, int32_t square);

    // The computer's move at its move tick: its choice, applied.
    void playComputerMove(int32_t die);
    // Makes a move or pass (all zeros) of `mover` through the step, with the Undo bookkeeping,
    // and paints what it reports. The caller has checked that the move is legal.
    void makeMove(Side mover, const Move& move);
    // The one place a computer move is made: a jammer or runner move, or a pass (all zeros),
    // with its bookkeeping.
    void applyComputerMove(const Move& move, int32_t die);

    // Turn controller.
    void onTimer(int32_t id);
    void humanWins();
    void computerWins();
    // The Exit command: asks while a game runs, then stops the timers and closes the window.
    void onExit();

    // Human input, Hint and Undo. A click names the cell under the pointer, or NO_CELL; `by`
    // only chooses the words of the advice to use the right button.
    void onLeftClick(int32_t cell, Pointer by = Pointer::Mouse);
    void onRightClick(int32_t cell);
    void onHint();
    void onUndo();
    bool undoEnabled() const;
    bool hintEnabled() const;
    // Whether any runner or jammer move is open to the human with the current die, by the same
    // rules the mouse handlers apply.
    bool humanHasLegalMove();

    // Race counts: recomputed here from the board, then reported to the presentation.
    void computeRaceCounts();
    // Runner trails: the record is stored here, then the trail is drawn.
    void traceRunnerMove(Side mover, const Move& move);

    // The computer's level changes during a game: the record keeps it.
    void noteLevel(int32_t level);
    // Takes over the state and record of a game replayed elsewhere, as if it had been played
    // here: the timers stop, and any box or wait still outstanding belongs to the game before.
    void adopt(const Game& played);

    // How many steps of this kind wait for the frontend.
    int32_t awaiting(Awaiting kind) const { return awaiting_[static_cast<size_t>(kind)]; }
    // Whether any box is open or any wait outstanding.
    bool awaitingAnything() const;

  private:
    void paintRestart();
    // What a box or wait remembers: small enough that the continuation holding it is stored
    // without allocating.
    struct Pending {
        Game* game;
        Awaiting kind;
        uint32_t serial;
        // Counts the wait done and reports whether the game it was started in is still the game
        // being played (a New Game or replay since then makes the answer moot).
        bool over() const;
    };

    void afterQuitConfirmed(Awaiting kind);
    void quitConfirmed(Awaiting kind);
    void startGame();
    void rollForFirstTurn();
    void openingRollShown();
    void passHumanTurn();
    void humanTurnPassed();
    void handOver(Side mover);
    void gameOver(const std::string& text);
    void replay();
    void markHint(const Move& move);
    void eraseHintOrigin();
    void eraseHintDestination();
    void leftClickNothingPicked(int32_t index, Pointer by);
    void leftClickWithPick(int32_t index);
    void clearRunnerTrailRecord();
    void tell(const std::string& text);

    // Starts waiting for `kind`.
    Pending await(Awaiting kind);

    Presentation& view_;
    Clock& clock_;
    ComputerPlayer* computer_ = nullptr;
    DiceSource* dice_ = nullptr;
    std::array<int32_t, AWAITING_KINDS> awaiting_{};
    // Counts the resets: a continuation remembers the game it belongs to.
    uint32_t gameSerial_ = 0;
};

} // namespace vexlo
