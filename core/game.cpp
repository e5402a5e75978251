// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"

#include "core/dice.h"
#include "core/jammer_walk.h"
#include "core/legal_moves.h"
#include "core/step.h"

namespace vexlo {

namespace {

// Paints each change of the step as it is reported: the live game's listener.
class PaintedStep final : public StepReport {
  public:
    // Built as a local for a single step in makeMove and handOver; it keeps references only, so it
    // must not outlive the call.
    PaintedStep(Game& game, Presentation& view) : game_(game), view_(view) {}

    // The origin is named by the side it is closed to, not by the side that moved: the player's
    // jammer leaves a cell closed to the computer, and the reverse.
    void jammerLeft(Side mover, int32_t lane, int32_t square) {
        if (mover == Side::Human) {
            view_.paintClosedToComputerOrigin(lane, square);
        } else {
            view_.paintClosedToHumanOrigin(lane, square);
        }
    }
    void jammerArrived(Side mover, int32_t lane, int32_t square) {
        if (mover == Side::Human) {
            view_.paintHumanMovedJammer(lane, square);
        } else {
            view_.paintComputerMovedJammer(lane, square);
        }
    }
    // Only the die is passed on, not the move: the cells of the way are already in
    // state.jammerTrail, which recordJammerPath must have filled before the step runs.
    void jammerMoved(Side mover, const Move&) {
        if (mover == Side::Human) {
            view_.traceHumanJammerMove(game_.state.die);
        } else {
            view_.traceComputerJammerMove(game_.state.die);
        }
    }
    void runnerLeft(Side, int32_t lane, int32_t square) { view_.eraseCell(lane, square); }
    void runnerArrived(Side mover, int32_t lane, int32_t square) {
        if (mover == Side::Human) {
            view_.paintHumanRunner(lane, square);
        } else {
            view_.paintComputerRunner(lane, square);
        }
    }
    // Goes through the game rather than straight to the view, because the trail has to be stored
    // in the state as well as painted.
    void runnerMoved(Side mover, const Move& move) { game_.traceRunnerMove(mover, move); }
    void runnerHome(Side mover) {
        if (mover == Side::Human) {
            view_.paintHumanHome();
        } else {
            view_.paintComputerHome();
        }
    }
    void markerLifted(int32_t lane, int32_t square) { view_.eraseCell(lane, square); }
    void jammerReleased(int32_t lane, int32_t square) { view_.paintJammer(lane, square); }
    void jammerSettled(Side mover, const Move& move) {
        paintClosed(mover, move.fromLane, move.fromSquare);
        if (mover == Side::Human) {
            view_.paintHumanMovedJammer(move.toLane, move.toSquare);
        } else {
            view_.paintComputerMovedJammer(move.toLane, move.toSquare);
        }
    }
    void laneClosed(Side mover, int32_t lane, int32_t square) { paintClosed(mover, lane, square); }

  private:
    // A cell the mover's jammer move closed to the opponent.
    void paintClosed(Side mover, int32_t lane, int32_t square) {
        if (mover == Side::Human) {
            view_.paintClosedToComputer(lane, square);
        } else {
            view_.paintClosedToHuman(lane, square);
        }
    }

    Game& game_;
    Presentation& view_;
};

} // namespace

Game::Game(Presentation& presentation, Clock& clock) : view_(presentation), clock_(clock) {}

// ---------------------------------------------------------------------------------------------
// New game, dice and the opening roll

void Game::setUpBoard() {
    // Writes the playable cells only, so the border made by the Board constructor stays. Lane 3,
    // for example, gets runners on squares 1 and 10 and jammers on 2 and 9, while lanes 1 and 8
    // are emptied.
    forEachPlayableCell([this](int32_t lane, int32_t square) {
        state.board[lane][square] = startingCode(lane, square);
    });
}

int32_t Game::rollDieTimeSeed() {
    // A set dice source takes precedence over the clock; the flag tells it which of the two clock
    // rolls it stands in for.
    return dice_ != nullptr ? dice_->nextDie(false) : vexlo::rollDieTimeSeed(clock_);
}

int32_t Game::rollDieSquaredSeed() {
    return dice_ != nullptr ? dice_->nextDie(true) : vexlo::rollDieSquaredSeed(clock_);
}

namespace {

RecordEntry entryOf(RecordKind kind, Side side, int32_t die = 0) {
    RecordEntry entry;
    entry.kind = kind;
    entry.side = side;
    entry.die = static_cast<int8_t>(die);
    return entry;
}

} // namespace

void Game::noteLevel(int32_t level) {
    // Level changes are recorded only during a game. The level a game starts with is written by
    // reset, which runs before gameActive is set.
    if (state.gameActive == 1) {
        RecordEntry entry;
        entry.kind = RecordKind::Level;
        entry.level = level;
        record.add(entry);
    }
}

void Game::adopt(const Game& played) {
    // The timers belong to the game being replaced and would go on ticking against the adopted
    // state. Nothing is painted or restarted here.
    view_.stopTimer(COMPUTER_TIMER);
    view_.stopTimer(HAND_BACK_TIMER);
    state = played.state;
    record = played.record;
    // A box or wait still outstanding is counted down when it ends, and finds its game gone.
    ++gameSerial_;
}

void Game::reset(bool clearComputerWon) {
    state.reset(clearComputerWon);
    setUpBoard();
    // Makes every Pending handed out earlier stale, so a box or wait left over from the previous
    // game cannot act on this one.
    ++gameSerial_;
    record.clear(clock_.now());
    RecordEntry level;
    level.kind = RecordKind::Level;
    level.level = view_.currentLevel();
    record.add(level);
}

Game::Pending Game::await(Awaiting kind) {
    // Each await must be matched by exactly one call of over(), whatever the answer was; otherwise
    // awaitingAnything stays true.
    ++awaiting_[static_cast<size_t>(kind)];
    return Pending{this, kind, gameSerial_};
}

// Tells whether the game that asked is still the current one, and counts the wait down in either
// case. If await noted serial 5 and a reset made it 6, the count still drops but the result is
// false. Call it once per Pending, since each call counts down again.
bool Game::Pending::over() const {
    --game->awaiting_[static_cast<size_t>(kind)];
    return serial == game->gameSerial_;
}

bool Game::awaitingAnything() const {
    for (const int32_t count : awaiting_) {
        if (count != 0) {
            return true;
        }
    }
    return false;
}

void Game::tell(const std::string& text) {
    // With an empty continuation nothing in the game depends on this box being closed, so it is
    // not counted in awaiting_.
    view_.showMessage(text, Continuation{});
}

void Game::paintRestart() {
    view_.paintBoard();
    view_.paintComputerHome();
    view_.paintHumanHome();
    computeRaceCounts();
    view_.paintRaceCounts();
}

// While a game runs, asks "Quit this game?" and goes on only on Yes; otherwise goes on at once.
// What the player asked for is done whatever happened behind the box meanwhile.
void Game::afterQuitConfirmed(Awaiting kind) {
    if (state.gameActive == 0) {
        quitConfirmed(kind);
        return;
    }
    const Pending pending = await(kind);
    view_.askYesNo(QUIT_QUESTION, QUIT_CAPTION, [pending](bool yes) {
        // Called only for its countdown; the result is deliberately dropped. It comes before the
        // action so that the count is already down when a new game starts its own waits or the
        // window closes.
        pending.over();
        if (yes) {
            pending.game->quitConfirmed(pending.kind);
        }
    });
}

void Game::quitConfirmed(Awaiting kind) {
    // Any kind other than QuitBeforeNewGame ends in closing the window, so a new kind of quit
    // question needs its own branch here.
    if (kind == Awaiting::QuitBeforeNewGame) {
        startGame();
    } else {
        view_.stopTimer(COMPUTER_TIMER);
        view_.stopTimer(HAND_BACK_TIMER);
        view_.closeWindow();
    }
}

void Game::onNewGame() {
    afterQuitConfirmed(Awaiting::QuitBeforeNewGame);
}

void Game::startGame() {
    // The player may have confirmed in the middle of the computer's turn, when both timers are
    // still running.
    view_.stopTimer(COMPUTER_TIMER);
    view_.stopTimer(HAND_BACK_TIMER);
    reset(true);
    if (state.boardShown == 0) {
        view_.clearTitleArea();
    }
    state.boardShown = 1;
    paintRestart();
    // Must be set before the opening roll, because beginTurn does nothing while no game is active.
    state.gameActive = 1;
    openingRoll();
}

void Game::openingRoll() {
    // Set here and not in rollForFirstTurn, so the flag stays up through any number of ties until
    // openingRollShown clears it.
    state.openingRollActive = 1;
    rollForFirstTurn();
}

// Rolls one die for each side and gives the first turn to the higher one. With the clock at 3 the
// computer's die is 0 and the player's 2, so the player starts; with the clock at 1 both are 5 and
// the roll is repeated.
void Game::rollForFirstTurn() {
    const int32_t computerDie = rollDieTimeSeed();
    const int32_t humanDie = rollDieSquaredSeed();
    if (computerDie == humanDie) {
        // Both rolls reseed from the clock, so the same second gives the same tie again.
        const Pending pending = await(Awaiting::TieSettled);
        // A tie leaves the turn unset and adds nothing to the record; only the deciding roll is
        // recorded.
        view_.waitForNextSecond([pending] {
            if (pending.over()) {
                pending.game->rollForFirstTurn();
            }
        });
        return;
    }
    state.turn = computerDie < humanDie ? HUMAN_TURN : COMPUTER_TURN;
    // The entry is filed under the computer because die holds the computer's roll; otherDie holds
    // the player's.
    RecordEntry opening = entryOf(RecordKind::Opening, Side::Computer, computerDie);
    opening.otherDie = static_cast<int8_t>(humanDie);
    record.add(opening);
    view_.paintOpeningDice(computerDie, humanDie);
    const Pending pending = await(Awaiting::OpeningRollShown);
    view_.showMessage(state.turn == HUMAN_TURN ? HUMAN_WINS_OPENING : COMPUTER_WINS_OPENING,
                      [pending] {
                          // If a new game has replaced this one while the message was open, its
                          // own opening roll is under way and this one must not begin a turn.
                          if (pending.over()) {
                              pending.game->openingRollShown();
                          }
                      });
}

void Game::openingRollShown() {
    // The slots are cleared before beginTurn, which may paint the player's die at once.
    view_.clearDiceSlots();
    state.openingRollActive = 0;
    beginTurn();
}

void Game::beginTurn() {
    if (state.gameActive == 0) {
        return;
    }
    // The player's branch is reached only after the opening roll. In later turns the player's die
    // comes from handOver, called by onTimer, so it must not be rolled again here.
    if (state.turn == HUMAN_TURN) {
        state.die = rollDieTimeSeed();
        record.add(entryOf(RecordKind::Roll, Side::Human, state.die));
        view_.paintHumanDie(state.die);
        if (!humanHasLegalMove()) {
            passHumanTurn();
        }
    } else if (state.turn == COMPUTER_TURN) {
        // The computer's die is not rolled yet: handOver does that at PREPARE_TICK. Both counters
        // start from zero together, so the ticks of the two timers can be compared with each
        // other.
        state.timer1Ticks = 0;
        state.timer2Ticks = 0;
        view_.startTimer(COMPUTER_TIMER, TIMER_PERIOD_MS);
        view_.startTimer(HAND_BACK_TIMER, TIMER_PERIOD_MS);
    }
}

// ---------------------------------------------------------------------------------------------
// Jammer moves

void Game::checkJammerMove(int32_t fromLane, int32_t fromSquare, int32_t toLane, int32_t toSquare,
                           int32_t die) {
    // Cleared first, since the walk can only raise it: if no way of exactly die + 1 steps ends on
    // the target, the flag stays 0.
    state.jammerMoveLegal = 0;
    copyBoard(state.board, legalityBoard);
    // The jammer is lifted from a scratch copy, so the walk sees its origin as empty and the real
    // board is not touched.
    legalityBoard[fromLane][fromSquare] = EMPTY;
    auto arrive = [&](int32_t lane, int32_t square, const WalkPath&) {
        if (lane == toLane && square == toSquare) {
            state.jammerMoveLegal = 1;
        }
    };
    walkJammerFrom(legalityBoard, fromLane, fromSquare, die + 1, arrive);
}

// Finds a way to show for a jammer move. It must run before makeMove: it searches the board as it
// was before the move, and the trail is painted during the step.
void Game::recordJammerPath(int32_t fromLane, int32_t fromSquare, int32_t toLane, int32_t toSquare,
                            int32_t die) {
    state.pathsFound = 0;
    copyBoard(state.board, pathBoard);
    pathBoard[fromLane][fromSquare] = EMPTY;
    const int32_t steps = die + 1;
    auto arrive = [&](int32_t lane, int32_t square, const WalkPath& path) {
        if (lane != toLane || square != toSquare) {
            return;
        }
        // The count goes on past the first way, but only the first is stored; three ways to the
        // target leave pathsFound at 3 and the trail of the first.
        if (++state.pathsFound != 1) {
            return;
        }
        // A way has one more point than steps, as it includes the origin: die 3 means 4 steps and
        // points 0 to 4, and die 5 needs 7 entries. Entries beyond that keep their old contents,
        // so a reader must go by the die.
        for (int32_t k = 0; k <= steps; ++k) {
            state.jammerTrail[static_cast<size_t>(k)] = path[static_cast<size_t>(k)];
        }
    };
    walkJammerFrom(pathBoard, fromLane, fromSquare, steps, arrive);
}

void Game::applyHumanJammerMove(int32_t fromLane, int32_t fromSquare, int32_t toLane,
                                int32_t toSquare, int32_t die) {
    // Legality is not tested here; leftClickWithPick has done that with checkJammerMove.
    recordJammerPath(fromLane, fromSquare, toLane, toSquare, die);
    makeMove(Side::Human, Move{fromLane, fromSquare, toLane, toSquare});
}

void Game::makeMove(Side mover, const Move& move) {
    // An all-zero move is a pass. The record entry is written before the move is applied, because
    // the kind of piece and the runner's way are read from the board while the piece still stands
    // on its origin.
    if (move.isNone()) {
        record.add(entryOf(RecordKind::Pass, mover));
    } else {
        RecordEntry entry = entryOf(RecordKind::Move, mover);
        entry.jammer = state.board[move.fromLane][move.fromSquare] == JAMMER;
        entry.fromLane = static_cast<int8_t>(move.fromLane);
        entry.fromSquare = static_cast<int8_t>(move.fromSquare);
        entry.toLane = static_cast<int8_t>(move.toLane);
        entry.toSquare = static_cast<int8_t>(move.toSquare);
        if (!entry.jammer) {
            entry.way =
                runnerHops(state.board, mover, move.fromLane, move.fromSquare, move.toSquare)
                    ? RunnerWay::Hopped
                    : RunnerWay::Straight;
        }
        record.add(entry);
    }
    PaintedStep painted(*this, view_);
    // The qualification is needed: inside the class the plain name finds this member function
    // instead of the free one.
    vexlo::makeMove(state, state.undo, mover, move, painted);
}

// ---------------------------------------------------------------------------------------------
// Runner moves

RunnerMoveResult Game::moveHumanRunner(int32_t lane, int32_t square) {
    const int32_t code = state.board[lane][square];
    // A right click on a free jammer drops the current pick, wherever that is: the picked cell is
    // repainted, not the clicked one.
    if (code == JAMMER) {
        if (state.jammerSelected == 1) {
            view_.paintJammer(laneOfIndex(state.selectedJammerCell),
                              squareOfIndex(state.selectedJammerCell));
        }
        state.jammerSelected = 0;
        return RunnerMoveResult::IGNORED;
    }
    // Clicks on other cells without a player's runner change nothing, and a picked jammer stays
    // picked.
    if (code != HUMAN_RUNNER) {
        return RunnerMoveResult::IGNORED;
    }
    if (state.jammerSelected == 1) {
        view_.paintJammer(laneOfIndex(state.selectedJammerCell),
                          squareOfIndex(state.selectedJammerCell));
        state.jammerSelected = 0;
    }
    // The marks are erased while hintMove still holds their cells. This happens before the move is
    // tried, so a blocked runner also loses the hint.
    eraseHintOrigin();
    eraseHintDestination();
    state.hintMove = Move{};

    const RunnerTarget target = runnerTarget(state.board, lane, square, Side::Human, state.die);
    if (target.outcome == RunnerOutcome::Blocked) {
        tell(RUNNER_BLOCKED);
        return RunnerMoveResult::BLOCKED;
    }
    // Blocked has been dealt with, so any outcome other than Lands is a bear-off, written as the
    // square past the end of the lane, 11.
    const int32_t to =
        target.outcome == RunnerOutcome::Lands ? target.square : HUMAN_BEAR_OFF_SQUARE;
    makeMove(Side::Human, Move{lane, square, lane, to});
    // The turn is left as it is; onRightClick passes it on or ends the game according to this
    // result.
    return hasWon(state, Side::Human) ? RunnerMoveResult::WON : RunnerMoveResult::MOVED;
}

void Game::playComputerMove(int32_t die) {
    Move move{};
    if (computer_ != nullptr) {
        // The player reads the die from the position it is handed.
        Position position = state;
        position.die = die;
        move = computer_->chooseComputerMove(position, view_.currentLevel(), state);
    }
    applyComputerMove(move, die);
}

void Game::applyComputerMove(const Move& move, int32_t die) {
    if (move.isNone()) {
        // The hand-over must find no trail to erase.
        clearRunnerTrailRecord();
    } else if (state.board[move.fromLane][move.fromSquare] == JAMMER) {
        // A jammer's way has to be found beforehand, whereas a runner's trail is stored during the
        // step by traceRunnerMove.
        recordJammerPath(move.fromLane, move.fromSquare, move.toLane, move.toSquare, die);
    }
    makeMove(Side::Computer, move);
    if (hasWon(state, Side::Computer)) {
        // Only a signal to onTimer, which ends the game and clears the flag again.
        state.computerWon = 1;
    }
}

void Game::clearRunnerTrailRecord() {
    state.runnerTrailLane = 0;
    state.runnerTrailFrom = 0;
    state.runnerTrailTo = 0;
}

void Game::traceRunnerMove(Side mover, const Move& move) {
    // One lane is enough because a runner never changes lanes. After a bear-off the trail ends on
    // square 11 for the player or 0 for the computer.
    state.runnerTrailLane = move.fromLane;
    state.runnerTrailFrom = move.fromSquare;
    state.runnerTrailTo = move.toSquare;
    if (mover == Side::Human) {
        view_.traceHumanRunnerMove(move.fromLane, move.fromSquare, move.toSquare);
    } else {
        view_.traceComputerRunnerMove(move.fromLane, move.fromSquare, move.toSquare);
    }
}

// Recounts from the board rather than keeping running totals. In the starting position each side
// has six runners with 10 squares to go and two jammers ahead, which gives 60 pips and 12 jammers.
void Game::computeRaceCounts() {
    state.humanPips = 0;
    state.humanJammersAhead = 0;
    state.computerPips = 0;
    state.computerJammersAhead = 0;
    forEachPlayableCell([this](int32_t lane, int32_t square) {
        const int32_t code = state.board[lane][square];
        if (code == HUMAN_RUNNER) {
            state.humanPips += HUMAN_BEAR_OFF_SQUARE - square;
            for (int32_t ahead = square + 1; ahead <= PLAY_SQUARES; ++ahead) {
                // Jammers count in all three of their codes, so one that has just been moved is
                // included.
                state.humanJammersAhead += isJammer(state.board[lane][ahead]) ? 1 : 0;
            }
        } else if (code == COMPUTER_RUNNER) {
            state.computerPips += square - COMPUTER_BEAR_OFF_SQUARE;
            for (int32_t ahead = square - 1; ahead >= 1; --ahead) {
                state.computerJammersAhead += isJammer(state.board[lane][ahead]) ? 1 : 0;
            }
        }
    });
    // Called last, when all four totals are complete.
    view_.computeRaceCounts();
}

// ---------------------------------------------------------------------------------------------
// Turn controller

void Game::onTimer(int32_t id) {
    if (id == COMPUTER_TIMER) {
        ++state.timer1Ticks;
        // The tests are for equality, so each stage happens once per turn. The die rolled by
        // handOver at PREPARE_TICK is the one played at MOVE_TICK, so the first must come before
        // the second.
        if (state.timer1Ticks == PREPARE_TICK) {
            handOver(Side::Human);
        } else if (state.timer1Ticks == MOVE_TICK) {
            playComputerMove(state.die);
            if (state.computerWon == 1) {
                computerWins();
            } else {
                // Only this timer stops here, because the other must still hand the turn back.
                // After a win, gameOver has stopped both.
                view_.stopTimer(COMPUTER_TIMER);
            }
            state.computerWon = 0;
        }
    } else if (id == HAND_BACK_TIMER) {
        ++state.timer2Ticks;
        if (state.timer2Ticks == HAND_BACK_TICK && state.gameActive == 1) {
            handOver(Side::Computer);
            view_.stopTimer(HAND_BACK_TIMER);
            // The die has just changed with the hand-over, so this is the first moment the
            // player's moves can be tested.
            if (!humanHasLegalMove()) {
                passHumanTurn();
            }
        }
    }
}

// The move of `mover` has been shown: its trail goes, the step lifts the other side's markers
// and closes the lane the mover's jammer left, the counts are updated and the other side's die is
// shown (the computer's rolled from one clock reading, the player's from two).
void Game::handOver(Side mover) {
    // The old trail is erased first, while state.die is still the die it was drawn with; its
    // length depends on that.
    if (state.lastMoveWasJammer == 1) {
        view_.eraseJammerTrail(state.die);
    } else {
        view_.eraseRunnerTrail();
    }
    const int32_t nextDie = mover == Side::Human ? rollDieTimeSeed() : rollDieSquaredSeed();
    // The roll is recorded for the side about to move, not for the one whose move has just been
    // shown.
    record.add(entryOf(RecordKind::Roll, opponentOf(mover), nextDie));
    PaintedStep painted(*this, view_);
    vexlo::handOver(state, mover, nextDie, painted);
    computeRaceCounts();
    view_.paintRaceCounts();
    if (mover == Side::Human) {
        view_.paintComputerDie(state.die);
    } else {
        view_.paintHumanDie(state.die);
    }
}

void Game::humanWins() {
    // Recorded before the question is asked, since a Yes leads to reset, which clears the record.
    record.add(entryOf(RecordKind::Result, Side::Human));
    gameOver(HUMAN_WINS_TEXT);
}

void Game::computerWins() {
    record.add(entryOf(RecordKind::Result, Side::Computer));
    gameOver(COMPUTER_WINS_TEXT);
}

void Game::gameOver(const std::string& text) {
    // Cleared before the question is asked, so clicks on the board are ignored while the box is
    // open.
    state.gameActive = 0;
    view_.stopTimer(COMPUTER_TIMER);
    view_.stopTimer(HAND_BACK_TIMER);
    computeRaceCounts();
    view_.paintRaceCounts();
    const Pending pending = await(Awaiting::Replay);
    view_.askYesNo(text, GAME_OVER_CAPTION, [pending](bool yes) {
        // A Yes for a game that another has replaced since asks for nothing.
        if (pending.over() && yes) {
            pending.game->replay();
        }
    });
}

void Game::replay() {
    // The computerWon flag is left alone here; onTimer clears it itself once computerWins returns.
    // The timers need no stopping, as gameOver did that.
    reset(false);
    paintRestart();
    state.gameActive = 1;
    openingRoll();
}

void Game::onExit() {
    afterQuitConfirmed(Awaiting::QuitBeforeExit);
}

// ---------------------------------------------------------------------------------------------
// Human input and Undo

void Game::eraseHintOrigin() {
    // Lane 0 is border and can hold no mark, so it stands for nothing marked. Zeroing the fields
    // afterwards makes a second erase do nothing.
    if (state.hintMove.fromLane != 0) {
        view_.eraseHintMark(state.hintMove.fromLane, state.hintMove.fromSquare);
    }
    state.hintMove.fromLane = 0;
    state.hintMove.fromSquare = 0;
}

void Game::eraseHintDestination() {
    if (state.hintMove.toLane != 0) {
        view_.eraseHintMark(state.hintMove.toLane, state.hintMove.toSquare);
    }
    state.hintMove.toLane = 0;
    state.hintMove.toSquare = 0;
}

void Game::onRightClick(int32_t index) {
    if (state.turn != HUMAN_TURN || state.gameActive != 1) {
        return;
    }
    // Rejects NO_CELL and anything else outside 0..79 before the index is split. Index 17, for
    // example, is lane 2, square 3.
    if (index < 0 || index >= CELL_COUNT) {
        return;
    }
    switch (moveHumanRunner(laneOfIndex(index), squareOfIndex(index))) {
    case RunnerMoveResult::MOVED:
        // The turn must change before beginTurn, which picks its branch by it.
        state.turn = COMPUTER_TURN;
        beginTurn();
        break;
    case RunnerMoveResult::WON:
        humanWins();
        break;
    case RunnerMoveResult::IGNORED:
    case RunnerMoveResult::BLOCKED:
        break;
    }
}

namespace {

// Returns a reference, so the texts must be string objects that outlive the call; a plain literal
// would become a temporary and leave the reference dangling.
const std::string& useRightButton(Pointer by) {
    switch (by) {
    case Pointer::Touch:
        return HOLD_RUNNER_TO_MOVE;
    case Pointer::Keyboard:
        return PRESS_RETURN_TO_MOVE;
    case Pointer::Mouse:
        break;
    }
    return USE_RIGHT_BUTTON;
}

} // namespace

void Game::onLeftClick(int32_t index, Pointer by) {
    if (state.turn != HUMAN_TURN || state.gameActive != 1) {
        return;
    }
    const bool onCell = index >= 0 && index < CELL_COUNT;
    if (state.jammerSelected == 0) {
        // The origin mark goes with the first click, even one outside every cell; the destination
        // mark stays to guide the second click.
        eraseHintOrigin();
        if (onCell) {
            leftClickNothingPicked(index, by);
        }
    } else if (onCell) {
        leftClickWithPick(index);
    }
}

void Game::leftClickNothingPicked(int32_t index, Pointer by) {
    const int32_t lane = laneOfIndex(index);
    const int32_t square = squareOfIndex(index);
    switch (state.board[lane][square]) {
    case JAMMER:
        state.selectedJammerCell = index;
        // The pick is shown with the look of a moved jammer, but the board cell still holds
        // JAMMER. Whoever drops the pick must therefore paint the plain jammer back.
        view_.paintHumanMovedJammer(lane, square);
        state.jammerSelected = 1;
        break;
    case HUMAN_RUNNER:
        tell(useRightButton(by));
        break;
    case COMPUTER_RUNNER:
        tell(SELECT_JAMMER_OR_RUNNER);
        break;
    case COMPUTER_MOVED_JAMMER:
        tell(JAMMER_JUST_MOVED);
        break;
    case CLOSED_TO_HUMAN:
        tell(LANE_CLOSED);
        break;
    // Empty cells, cells closed to the computer and a jammer the player has just moved are passed
    // over without a message.
    default:
        break;
    }
}

void Game::leftClickWithPick(int32_t index) {
    const int32_t lane = laneOfIndex(index);
    const int32_t square = squareOfIndex(index);
    const int32_t pickedLane = laneOfIndex(state.selectedJammerCell);
    const int32_t pickedSquare = squareOfIndex(state.selectedJammerCell);
    const int32_t code = state.board[lane][square];
    // The second click on the same jammer puts it back. This test must precede the one for JAMMER,
    // which the picked cell would also meet.
    if (index == state.selectedJammerCell) {
        view_.paintJammer(lane, square);
        state.jammerSelected = 0;
    } else if (code == JAMMER) {
        // Another free jammer takes over the pick; jammerSelected stays 1 and only the cell
        // changes.
        view_.paintJammer(pickedLane, pickedSquare);
        view_.paintHumanMovedJammer(lane, square);
        state.selectedJammerCell = index;
    } else if (code == CLOSED_TO_HUMAN) {
        tell(LANE_CLOSED);
    } else if (code == EMPTY) {
        checkJammerMove(pickedLane, pickedSquare, lane, square, state.die);
        if (state.jammerMoveLegal == 1) {
            eraseHintDestination();
            applyHumanJammerMove(pickedLane, pickedSquare, lane, square, state.die);
            state.jammerSelected = 0;
            state.turn = COMPUTER_TURN;
            beginTurn();
        } else {
            // The pick is kept after a refused move, so the player can try another target straight
            // away.
            tell(NOT_LEGAL_JAMMER_MOVE);
        }
    }
}

bool Game::humanHasLegalMove() {
    // Uses legalityBoard as scratch space, so nothing may rely on its contents across this call.
    return hasLegalMove(state.board, Side::Human, state.die, legalityBoard);
}

void Game::passHumanTurn() {
    // The turn stays with the player until the box is closed; only then is the pass recorded and
    // the computer started.
    const Pending pending = await(Awaiting::PassShown);
    view_.showMessage(NO_MOVE_POSSIBLE, [pending] {
        if (pending.over()) {
            pending.game->humanTurnPassed();
        }
    });
}

// A pass counts as the player's move: Undo can take it back with the computer's reply.
void Game::humanTurnPassed() {
    makeMove(Side::Human, Move{});
    // As with a computer's pass, the next hand-over would otherwise find the trail of an earlier
    // runner move.
    clearRunnerTrailRecord();
    state.turn = COMPUTER_TURN;
    beginTurn();
}

void Game::onHint() {
    if (state.turn != HUMAN_TURN) {
        return;
    }
    state.hintMove = Move{};
    // The state is passed twice, once as the position to read and once as the place for the
    // search's notes, so what the search writes lands in the object it reads.
    markHint(computer_ != nullptr ? computer_->adviseHumanMove(state, state) : Move{});
}

void Game::markHint(const Move& move) {
    state.hintMove = move;
    // With no advice the move is all zeros and this reads the corner cell, which matches neither
    // branch, so nothing is marked.
    const int32_t originCode = state.board[move.fromLane][move.fromSquare];
    if (originCode == JAMMER) {
        view_.paintHintMark(move.fromLane, move.fromSquare);
        view_.paintHintMark(move.toLane, move.toSquare);
    } else if (move.toSquare == HUMAN_BEAR_OFF_SQUARE || originCode == HUMAN_RUNNER) {
        // A runner's way is fixed by the die: only the runner is marked.
        view_.paintHintMark(move.fromLane, move.fromSquare);
        // The destination was not marked, so it is forgotten here; otherwise eraseHintDestination
        // would later erase a mark that was never painted.
        state.hintMove.toLane = 0;
        state.hintMove.toSquare = 0;
    }
}

void Game::onUndo() {
    if (!undoEnabled()) {
        return;
    }
    vexlo::undo(state, state.undo);
    // The undone moves stay in the record and the undo is added after them, so the record only
    // grows during a game.
    record.add(RecordEntry{.kind = RecordKind::Undo});
    view_.paintHumanDie(state.die);
    // The picked cell refers to the board before the undo and may no longer hold a free jammer.
    state.jammerSelected = 0;
    view_.paintBoard();
    view_.paintHumanHome();
    view_.paintComputerHome();
    computeRaceCounts();
    view_.paintRaceCounts();
    // Taking back a pass restores a position with no move for this die: pass it again rather
    // than leave the player stuck with Undo spent.
    if (!humanHasLegalMove()) {
        passHumanTurn();
    }
}

bool Game::undoEnabled() const {
    // Needs the player's turn, so an undo cannot cut into the computer's timed reply. Passes go
    // through makeMove like any other move of the player.
    return state.turn == HUMAN_TURN && state.humanMoveCount > 0 && state.gameActive == 1 &&
           state.undo.used == 0;
}

bool Game::hintEnabled() const {
    return state.turn == HUMAN_TURN && state.gameActive == 1;
}

} // namespace vexlo
