#pragma once
// One game of Vexlo: the state record, the six boards and every rule operation. It reaches the
// screen, the timers and the message boxes only through the presentation, and the calendar only
// through the clock, so a test or a second program can run a fresh game without a window.

#include <cstdint>
#include <functional>
#include <string>

#include "core/board.h"
#include "core/clock.h"
#include "core/game_state.h"
#include "core/runner_rule.h"
#include "ui/presentation.h"

namespace vexlo {

// Menu command ids of the game.
constexpr int32_t ID_GAME_NEW = 40001;
constexpr int32_t ID_GAME_EXIT = 40002;
constexpr int32_t ID_GAME_UNDO = 40003;
constexpr int32_t ID_GAME_HINT = 40012;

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

// The computer's side of the turn controller: the opponent library provides it.
class ComputerPlayer {
  public:
    virtual ~ComputerPlayer() = default;
    virtual void playComputerMove(int32_t die) = 0;
};

class Game {
  public:
    Game(Presentation& presentation, Clock& clock);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void setComputerPlayer(ComputerPlayer* player) { computer_ = player; }
    Presentation& presentation() { return view_; }
    Clock& clock() { return clock_; }

    GameState state;
    Board liveBoard;
    Board searchBoard;
    Board evalBoard;
    Board legalityBoard;
    Board undoBoard;
    Board pathBoard;

    // New game, dice and the opening roll.
    void setUpBoard();
    int32_t rollDieTimeSeed();
    int32_t rollDieSquaredSeed();
    void reset(bool clearComputerWon);
    void onNewGame();
    void openingRoll();
    void beginTurn();

    // Jammer moves.
    void checkJammerMove(int32_t fromLane, int32_t fromSquare, int32_t toLane, int32_t toSquare,
                         int32_t die);
    void recordJammerPath(int32_t fromLane, int32_t fromSquare, int32_t toLane, int32_t toSquare,
                          int32_t die);
    void applyHumanJammerMove(int32_t fromLane, int32_t fromSquare, int32_t toLane,
                              int32_t toSquare, int32_t die);
    void applyComputerJammerMove(const Move& move, int32_t die);

    // Runner moves.
    RunnerMoveResult moveHumanRunner(int32_t lane, int32_t square);
    void applyComputerRunnerMove(const Move& move);

    // The computer found no move it may make: nothing on the board changes.
    void passComputerMove();

    // Turn controller.
    void onTimer(int32_t id);
    void humanWins();
    void computerWins();
    // The Exit command in logic form: true when the window is to close (the timers are stopped).
    bool onExit();

    // Human input and Undo.
    void onLeftButtonUp(int32_t x, int32_t y);
    void onRightButtonUp(int32_t x, int32_t y);
    void onUndo();
    bool undoEnabled() const;
    bool hintEnabled() const;
    // Whether any runner or jammer move is open to the human with the current die, by the same
    // rules the mouse handlers apply.
    bool humanHasLegalMove();
    // Visits those moves: runners by lane, then each jammer's walks in search order (a cell reached
    // along several walks is visited once per walk). Stops as soon as `visit` returns false.
    void forEachLegalHumanMove(const std::function<bool(const Move&)>& visit);

    // Race counts: recomputed here from liveBoard, then reported to the presentation.
    void computeRaceCounts();
    // Runner trails: the record is stored here, then the trail is drawn.
    void traceHumanRunnerMove(int32_t lane, int32_t fromSquare, int32_t toSquare);
    void traceComputerRunnerMove(int32_t lane, int32_t fromSquare, int32_t toSquare);

  private:
    void paintRestart();
    void passHumanTurn();
    void eraseHintOrigin();
    void eraseHintDestination();
    void leftClickNothingPicked(int32_t index);
    void leftClickWithPick(int32_t index);
    void clearRunnerTrailRecord();

    Presentation& view_;
    Clock& clock_;
    ComputerPlayer* computer_ = nullptr;
};

} // namespace vexlo
