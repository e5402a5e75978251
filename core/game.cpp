// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"

#include "core/dice.h"
#include "core/jammer_walk.h"
#include "core/legal_moves.h"
#include "ui/layout.h"

namespace vexlo {

namespace {

int32_t sign(int32_t value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

Point cellCorner(int32_t lane, int32_t square) {
    const Rect& rect = cellRects[cellIndex(lane, square)];
    return Point{rect.left, rect.top};
}

} // namespace

Game::Game(Presentation& presentation, Clock& clock) : view_(presentation), clock_(clock) {}

// ---------------------------------------------------------------------------------------------
// New game, dice and the opening roll

void Game::setUpBoard() {
    forEachPlayableCell([this](int32_t lane, int32_t square) {
        liveBoard[lane][square] = startingCode(lane, square);
    });
}

int32_t Game::rollDieTimeSeed() {
    return vexlo::rollDieTimeSeed(clock_);
}

int32_t Game::rollDieSquaredSeed() {
    return vexlo::rollDieSquaredSeed(clock_);
}

void Game::reset(bool clearComputerWon) {
    state.reset(clearComputerWon);
    setUpBoard();
    ++gameSerial_;
}

std::function<bool()> Game::await(Awaiting kind) {
    ++awaiting_[static_cast<size_t>(kind)];
    return [this, kind, serial = gameSerial_] {
        --awaiting_[static_cast<size_t>(kind)];
        return serial == gameSerial_;
    };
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
void Game::afterQuitConfirmed(Awaiting kind, Continuation then) {
    if (state.gameActive == 0) {
        then();
        return;
    }
    const auto done = await(kind);
    view_.askYesNo(QUIT_QUESTION, QUIT_CAPTION, [done, then = std::move(then)](bool yes) {
        done();
        if (yes) {
            then();
        }
    });
}

void Game::onNewGame() {
    afterQuitConfirmed(Awaiting::QuitBeforeNewGame, [this] { startGame(); });
}

void Game::startGame() {
    view_.stopTimer(COMPUTER_TIMER);
    view_.stopTimer(HAND_BACK_TIMER);
    reset(true);
    if (state.boardShown == 0) {
        view_.clearTitleArea();
    }
    state.boardShown = 1;
    paintRestart();
    state.gameActive = 1;
    openingRoll();
}

void Game::openingRoll() {
    state.openingRollActive = 1;
    rollForFirstTurn();
}

void Game::rollForFirstTurn() {
    const int32_t computerDie = rollDieTimeSeed();
    const int32_t humanDie = rollDieSquaredSeed();
    if (computerDie == humanDie) {
        // Both rolls reseed from the clock, so the same second gives the same tie again.
        const auto current = await(Awaiting::TieSettled);
        view_.waitForNextSecond([this, current] {
            if (current()) {
                rollForFirstTurn();
            }
        });
        return;
    }
    state.turn = computerDie < humanDie ? HUMAN_TURN : COMPUTER_TURN;
    view_.paintOpeningDice(computerDie, humanDie);
    const auto current = await(Awaiting::OpeningRollShown);
    view_.showMessage(state.turn == HUMAN_TURN ? HUMAN_WINS_OPENING : COMPUTER_WINS_OPENING,
                      [this, current] {
                          if (current()) {
                              openingRollShown();
                          }
                      });
}

void Game::openingRollShown() {
    view_.clearDiceSlots();
    state.openingRollActive = 0;
    beginTurn();
}

void Game::beginTurn() {
    if (state.gameActive == 0) {
        return;
    }
    if (state.turn == HUMAN_TURN) {
        state.die = rollDieTimeSeed();
        view_.paintHumanDie(state.die);
        if (!humanHasLegalMove()) {
            passHumanTurn();
        }
    } else if (state.turn == COMPUTER_TURN) {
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
    state.jammerMoveLegal = 0;
    copyBoard(liveBoard, legalityBoard);
    legalityBoard[fromLane][fromSquare] = EMPTY;
    auto arrive = [&](int32_t lane, int32_t square, const WalkPath&) {
        if (lane == toLane && square == toSquare) {
            state.jammerMoveLegal = 1;
        }
    };
    walkJammerFrom(legalityBoard, fromLane, fromSquare, die + 1, arrive);
}

void Game::recordJammerPath(int32_t fromLane, int32_t fromSquare, int32_t toLane, int32_t toSquare,
                            int32_t die) {
    state.pathsFound = 0;
    copyBoard(liveBoard, pathBoard);
    pathBoard[fromLane][fromSquare] = EMPTY;
    const int32_t steps = die + 1;
    auto arrive = [&](int32_t lane, int32_t square, const WalkPath& path) {
        if (lane != toLane || square != toSquare) {
            return;
        }
        if (++state.pathsFound != 1) {
            return;
        }
        for (int32_t k = 0; k < steps; ++k) {
            const Point from = cellCorner(path[k].lane, path[k].square);
            const Point to = cellCorner(path[k + 1].lane, path[k + 1].square);
            const int32_t ux = sign(to.x - from.x);
            const int32_t uy = sign(to.y - from.y);
            state.jammerPath[3 * k] = Point{from.x + 14 * ux, from.y + 14 * uy};
            state.jammerPath[3 * k + 1] = Point{from.x + 28 * ux, from.y + 28 * uy};
            state.jammerPath[3 * k + 2] = to;
        }
    };
    walkJammerFrom(pathBoard, fromLane, fromSquare, steps, arrive);
}

void Game::applyHumanJammerMove(int32_t fromLane, int32_t fromSquare, int32_t toLane,
                                int32_t toSquare, int32_t die) {
    recordJammerPath(fromLane, fromSquare, toLane, toSquare, die);
    state.lastMoveWasJammer = 1;
    liveBoard[fromLane][fromSquare] = CLOSED_TO_COMPUTER;
    view_.paintClosedToComputerOrigin(fromLane, fromSquare);
    state.humanJammerMove = Move{fromLane, fromSquare, toLane, toSquare};
    view_.paintHumanMovedJammer(toLane, toSquare);
    liveBoard[toLane][toSquare] = HUMAN_MOVED_JAMMER;
    view_.traceHumanJammerMove(die);
}

void Game::applyComputerJammerMove(const Move& move, int32_t die) {
    state.lastMoveWasJammer = 1;
    recordJammerPath(move.fromLane, move.fromSquare, move.toLane, move.toSquare, die);
    liveBoard[move.fromLane][move.fromSquare] = CLOSED_TO_HUMAN;
    view_.paintClosedToHumanOrigin(move.fromLane, move.fromSquare);
    state.computerJammerMove.fromLane = move.fromLane;
    state.computerJammerMove.fromSquare = move.fromSquare;
    liveBoard[move.toLane][move.toSquare] = COMPUTER_MOVED_JAMMER;
    view_.paintComputerMovedJammer(move.toLane, move.toSquare);
    state.computerJammerMove.toLane = move.toLane;
    state.computerJammerMove.toSquare = move.toSquare;
    view_.traceComputerJammerMove(die);
    state.undoComputerHome = state.computerHome;
    ++state.computerMoveCount;
}

// ---------------------------------------------------------------------------------------------
// Runner moves

RunnerMoveResult Game::moveHumanRunner(int32_t lane, int32_t square) {
    const int32_t code = liveBoard[lane][square];
    if (code == JAMMER) {
        if (state.jammerSelected == 1) {
            view_.paintJammer(laneOfIndex(state.selectedJammerCell),
                              squareOfIndex(state.selectedJammerCell));
        }
        state.jammerSelected = 0;
        return RunnerMoveResult::IGNORED;
    }
    if (code != HUMAN_RUNNER) {
        return RunnerMoveResult::IGNORED;
    }
    if (state.jammerSelected == 1) {
        view_.paintJammer(laneOfIndex(state.selectedJammerCell),
                          squareOfIndex(state.selectedJammerCell));
        state.jammerSelected = 0;
    }
    eraseHintOrigin();
    eraseHintDestination();
    state.hintMove = Move{};

    const RunnerTarget target = runnerTarget(liveBoard, lane, square, Side::Human, state.die);
    if (target.outcome == RunnerOutcome::Blocked) {
        tell(RUNNER_BLOCKED);
        return RunnerMoveResult::BLOCKED;
    }
    takeUndoSnapshot();
    liveBoard[lane][square] = EMPTY;
    view_.eraseCell(lane, square);
    if (target.outcome == RunnerOutcome::Lands) {
        liveBoard[lane][target.square] = HUMAN_RUNNER;
        view_.paintHumanRunner(lane, target.square);
        traceHumanRunnerMove(lane, square, target.square);
    } else {
        traceHumanRunnerMove(lane, square, HUMAN_BEAR_OFF_SQUARE);
        ++state.humanHome;
        view_.paintHumanHome();
    }
    state.lastMoveWasJammer = 0;
    return state.humanHome == RUNNERS_PER_SIDE ? RunnerMoveResult::WON : RunnerMoveResult::MOVED;
}

void Game::applyComputerRunnerMove(const Move& move) {
    const int32_t lane = move.fromLane;
    const int32_t from = move.fromSquare;
    state.lastMoveWasJammer = 0;
    state.undoComputerHome = state.computerHome;
    ++state.computerMoveCount;
    liveBoard[lane][from] = EMPTY;
    view_.eraseCell(lane, from);
    if (move.toSquare == COMPUTER_BEAR_OFF_SQUARE) {
        traceComputerRunnerMove(lane, from, COMPUTER_BEAR_OFF_SQUARE);
        ++state.computerHome;
        view_.paintComputerHome();
        if (state.computerHome == RUNNERS_PER_SIDE) {
            state.computerWon = 1;
        }
    } else {
        liveBoard[lane][move.toSquare] = COMPUTER_RUNNER;
        view_.paintComputerRunner(lane, move.toSquare);
        traceComputerRunnerMove(lane, from, move.toSquare);
    }
}

void Game::playComputerMove(int32_t die) {
    applyComputerMove(computer_ != nullptr ? computer_->chooseComputerMove(die) : Move{}, die);
}

void Game::applyComputerMove(const Move& move, int32_t die) {
    if (move.isNone()) {
        passComputerMove();
    } else if (liveBoard[move.fromLane][move.fromSquare] == JAMMER) {
        applyComputerJammerMove(move, die);
    } else {
        applyComputerRunnerMove(move);
    }
    state.undoUsed = 0;
}

void Game::passComputerMove() {
    // Undo must not be able to change the home count through a stale value, and the hand-over
    // must find nothing to erase.
    state.undoComputerHome = state.computerHome;
    state.lastMoveWasJammer = 0;
    clearRunnerTrailRecord();
}

void Game::clearRunnerTrailRecord() {
    state.runnerTrailLane = 0;
    state.runnerTrailFrom = 0;
    state.runnerTrailTo = 0;
}

void Game::traceHumanRunnerMove(int32_t lane, int32_t fromSquare, int32_t toSquare) {
    state.runnerTrailLane = lane;
    state.runnerTrailFrom = fromSquare;
    state.runnerTrailTo = toSquare;
    view_.traceHumanRunnerMove(lane, fromSquare, toSquare);
}

void Game::traceComputerRunnerMove(int32_t lane, int32_t fromSquare, int32_t toSquare) {
    state.runnerTrailLane = lane;
    state.runnerTrailFrom = fromSquare;
    state.runnerTrailTo = toSquare;
    view_.traceComputerRunnerMove(lane, fromSquare, toSquare);
}

void Game::computeRaceCounts() {
    state.humanPips = 0;
    state.humanJammersAhead = 0;
    state.computerPips = 0;
    state.computerJammersAhead = 0;
    forEachPlayableCell([this](int32_t lane, int32_t square) {
        const int32_t code = liveBoard[lane][square];
        if (code == HUMAN_RUNNER) {
            state.humanPips += HUMAN_BEAR_OFF_SQUARE - square;
            for (int32_t ahead = square + 1; ahead <= PLAY_SQUARES; ++ahead) {
                state.humanJammersAhead += isJammer(liveBoard[lane][ahead]) ? 1 : 0;
            }
        } else if (code == COMPUTER_RUNNER) {
            state.computerPips += square - COMPUTER_BEAR_OFF_SQUARE;
            for (int32_t ahead = square - 1; ahead >= 1; --ahead) {
                state.computerJammersAhead += isJammer(liveBoard[lane][ahead]) ? 1 : 0;
            }
        }
    });
    view_.computeRaceCounts();
}

// ---------------------------------------------------------------------------------------------
// Turn controller

void Game::onTimer(int32_t id) {
    if (id == COMPUTER_TIMER) {
        ++state.timer1Ticks;
        if (state.timer1Ticks == PREPARE_TICK) {
            handOver(Side::Human);
        } else if (state.timer1Ticks == MOVE_TICK) {
            playComputerMove(state.die);
            if (state.computerWon == 1) {
                computerWins();
            } else {
                view_.stopTimer(COMPUTER_TIMER);
            }
            state.computerWon = 0;
        }
    } else if (id == HAND_BACK_TIMER) {
        ++state.timer2Ticks;
        if (state.timer2Ticks == HAND_BACK_TICK && state.gameActive == 1) {
            state.turn = HUMAN_TURN;
            handOver(Side::Computer);
            view_.stopTimer(HAND_BACK_TIMER);
            if (!humanHasLegalMove()) {
                passHumanTurn();
            }
        }
    }
}

namespace {

// What a hand-over does differently for the side whose move has just been on screen.
struct HandOverSide {
    int32_t liftedClosed; // the other side's closed cells, lifted to EMPTY
    int32_t liftedMoved;  // the other side's moved jammer, lifted to JAMMER
    Move GameState::*jammerMove;
    void (Presentation::*paintClosed)(int32_t, int32_t);
    void (Presentation::*paintMoved)(int32_t, int32_t);
    int32_t closing; // what the rest of the lane the mover's jammer left becomes
    void (Presentation::*paintDie)(int32_t);
};

constexpr HandOverSide AFTER_HUMAN{CLOSED_TO_HUMAN,
                                   COMPUTER_MOVED_JAMMER,
                                   &GameState::humanJammerMove,
                                   &Presentation::paintClosedToComputer,
                                   &Presentation::paintHumanMovedJammer,
                                   CLOSED_TO_COMPUTER,
                                   &Presentation::paintComputerDie};
constexpr HandOverSide AFTER_COMPUTER{CLOSED_TO_COMPUTER,
                                      HUMAN_MOVED_JAMMER,
                                      &GameState::computerJammerMove,
                                      &Presentation::paintClosedToHuman,
                                      &Presentation::paintComputerMovedJammer,
                                      CLOSED_TO_HUMAN,
                                      &Presentation::paintHumanDie};

} // namespace

// The move of `mover` has been shown: its trail goes, the other side's markers are lifted, the
// lane the mover's jammer left closes to the other side, the counts are updated and the other
// side's die is rolled (the computer's from one clock reading, the player's from two).
void Game::handOver(Side mover) {
    const HandOverSide& side = mover == Side::Human ? AFTER_HUMAN : AFTER_COMPUTER;
    if (state.lastMoveWasJammer == 1) {
        view_.eraseJammerTrail(state.die);
    } else {
        view_.eraseRunnerTrail();
    }
    forEachPlayableCell([&](int32_t lane, int32_t square) {
        int32_t& cell = liveBoard[lane][square];
        if (cell == side.liftedClosed) {
            cell = EMPTY;
            view_.eraseCell(lane, square);
        } else if (cell == side.liftedMoved) {
            cell = JAMMER;
            view_.paintJammer(lane, square);
        }
    });
    if (state.lastMoveWasJammer == 1) {
        const Move& move = state.*side.jammerMove;
        (view_.*side.paintClosed)(move.fromLane, move.fromSquare);
        (view_.*side.paintMoved)(move.toLane, move.toSquare);
        for (int32_t square = 1; square <= PLAY_SQUARES; ++square) {
            int32_t& cell = liveBoard[move.fromLane][square];
            if (cell == EMPTY || cell == side.liftedClosed) {
                cell = side.closing;
                (view_.*side.paintClosed)(move.fromLane, square);
            }
        }
    }
    computeRaceCounts();
    view_.paintRaceCounts();
    state.die = mover == Side::Human ? rollDieTimeSeed() : rollDieSquaredSeed();
    (view_.*side.paintDie)(state.die);
}

void Game::humanWins() {
    gameOver(HUMAN_WINS_TEXT);
}

void Game::computerWins() {
    gameOver(COMPUTER_WINS_TEXT);
}

void Game::gameOver(const std::string& text) {
    state.gameActive = 0;
    view_.stopTimer(COMPUTER_TIMER);
    view_.stopTimer(HAND_BACK_TIMER);
    computeRaceCounts();
    view_.paintRaceCounts();
    const auto current = await(Awaiting::Replay);
    view_.askYesNo(text, GAME_OVER_CAPTION, [this, current](bool yes) {
        // A Yes for a game that another has replaced since asks for nothing.
        if (current() && yes) {
            replay();
        }
    });
}

void Game::replay() {
    reset(false);
    paintRestart();
    state.gameActive = 1;
    openingRoll();
}

void Game::onExit() {
    afterQuitConfirmed(Awaiting::QuitBeforeExit, [this] {
        view_.stopTimer(COMPUTER_TIMER);
        view_.stopTimer(HAND_BACK_TIMER);
        view_.closeWindow();
    });
}

// ---------------------------------------------------------------------------------------------
// Human input and Undo

void Game::eraseHintOrigin() {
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

void Game::onRightButtonUp(int32_t x, int32_t y) {
    if (state.turn != HUMAN_TURN || state.gameActive != 1) {
        return;
    }
    const int32_t index = cellAt(x, y);
    if (index < 0) {
        return;
    }
    switch (moveHumanRunner(laneOfIndex(index), squareOfIndex(index))) {
    case RunnerMoveResult::MOVED:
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

void Game::onLeftButtonUp(int32_t x, int32_t y) {
    if (state.turn != HUMAN_TURN || state.gameActive != 1) {
        return;
    }
    if (state.jammerSelected == 0) {
        eraseHintOrigin();
        const int32_t index = cellAt(x, y);
        if (index >= 0) {
            leftClickNothingPicked(index);
        }
    } else {
        const int32_t index = cellAt(x, y);
        if (index >= 0) {
            leftClickWithPick(index);
        }
    }
}

void Game::leftClickNothingPicked(int32_t index) {
    const int32_t lane = laneOfIndex(index);
    const int32_t square = squareOfIndex(index);
    switch (liveBoard[lane][square]) {
    case JAMMER:
        state.selectedJammerCell = index;
        view_.paintHumanMovedJammer(lane, square);
        state.jammerSelected = 1;
        break;
    case HUMAN_RUNNER:
        tell(USE_RIGHT_BUTTON);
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
    default:
        break;
    }
}

void Game::leftClickWithPick(int32_t index) {
    const int32_t lane = laneOfIndex(index);
    const int32_t square = squareOfIndex(index);
    const int32_t pickedLane = laneOfIndex(state.selectedJammerCell);
    const int32_t pickedSquare = squareOfIndex(state.selectedJammerCell);
    const int32_t code = liveBoard[lane][square];
    if (index == state.selectedJammerCell) {
        view_.paintJammer(lane, square);
        state.jammerSelected = 0;
    } else if (code == JAMMER) {
        view_.paintJammer(pickedLane, pickedSquare);
        view_.paintHumanMovedJammer(lane, square);
        state.selectedJammerCell = index;
    } else if (code == CLOSED_TO_HUMAN) {
        tell(LANE_CLOSED);
    } else if (code == EMPTY) {
        checkJammerMove(pickedLane, pickedSquare, lane, square, state.die);
        if (state.jammerMoveLegal == 1) {
            takeUndoSnapshot();
            eraseHintDestination();
            applyHumanJammerMove(pickedLane, pickedSquare, lane, square, state.die);
            state.jammerSelected = 0;
            state.turn = COMPUTER_TURN;
            beginTurn();
        } else {
            tell(NOT_LEGAL_JAMMER_MOVE);
        }
    }
}

bool Game::humanHasLegalMove() {
    return hasLegalMove(liveBoard, Side::Human, state.die, legalityBoard);
}

// The player's move is about to change the board: what Undo will restore.
void Game::takeUndoSnapshot() {
    copyBoard(liveBoard, undoBoard);
    state.undoDie = state.die;
    state.undoHumanHome = state.humanHome;
    state.undoUsed = 0;
    ++state.humanMoveCount;
}

void Game::passHumanTurn() {
    const auto current = await(Awaiting::PassShown);
    view_.showMessage(NO_MOVE_POSSIBLE, [this, current] {
        if (current()) {
            humanTurnPassed();
        }
    });
}

// A pass counts as the player's move: Undo can take it back with the computer's reply.
void Game::humanTurnPassed() {
    takeUndoSnapshot();
    state.lastMoveWasJammer = 0;
    clearRunnerTrailRecord();
    state.turn = COMPUTER_TURN;
    beginTurn();
}

void Game::onHint() {
    if (state.turn != HUMAN_TURN) {
        return;
    }
    state.hintMove = Move{};
    markHint(computer_ != nullptr ? computer_->adviseHumanMove(state.die) : Move{});
}

void Game::markHint(const Move& move) {
    state.hintMove = move;
    const int32_t originCode = liveBoard[move.fromLane][move.fromSquare];
    if (originCode == JAMMER) {
        view_.paintHintMark(move.fromLane, move.fromSquare);
        view_.paintHintMark(move.toLane, move.toSquare);
    } else if (move.toSquare == HUMAN_BEAR_OFF_SQUARE || originCode == HUMAN_RUNNER) {
        // A runner's way is fixed by the die: only the runner is marked.
        view_.paintHintMark(move.fromLane, move.fromSquare);
        state.hintMove.toLane = 0;
        state.hintMove.toSquare = 0;
    }
}

void Game::onUndo() {
    if (!undoEnabled()) {
        return;
    }
    copyBoard(undoBoard, liveBoard);
    state.die = state.undoDie;
    view_.paintHumanDie(state.die);
    state.computerHome = state.undoComputerHome;
    state.humanHome = state.undoHumanHome;
    state.jammerSelected = 0;
    view_.paintBoard();
    view_.paintHumanHome();
    view_.paintComputerHome();
    computeRaceCounts();
    view_.paintRaceCounts();
    state.undoUsed = 1;
    // Taking back a pass restores a position with no move for this die: pass it again rather
    // than leave the player stuck with Undo spent.
    if (!humanHasLegalMove()) {
        passHumanTurn();
    }
}

bool Game::undoEnabled() const {
    return state.turn == HUMAN_TURN && state.humanMoveCount > 0 && state.gameActive == 1 &&
           state.undoUsed == 0;
}

bool Game::hintEnabled() const {
    return state.turn == HUMAN_TURN && state.gameActive == 1;
}

} // namespace vexlo
