#include "core/game.h"

#include "core/dice.h"
#include "core/jammer_walk.h"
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
    for (int32_t lane = 1; lane <= 8; ++lane) {
        for (int32_t square = 1; square <= 10; ++square) {
            int32_t code = EMPTY;
            if (lane >= 2 && lane <= 7) {
                if (square == 1) {
                    code = HUMAN_RUNNER;
                } else if (square == 2 || square == 9) {
                    code = JAMMER;
                } else if (square == 10) {
                    code = COMPUTER_RUNNER;
                }
            }
            liveBoard[lane][square] = code;
        }
    }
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
}

void Game::paintRestart() {
    view_.paintBoard();
    view_.paintComputerHome();
    view_.paintHumanHome();
    computeRaceCounts();
    view_.paintRaceCounts();
}

void Game::onNewGame() {
    if (state.gameActive == 1 && !view_.askYesNo(QUIT_QUESTION, QUIT_CAPTION)) {
        return;
    }
    view_.stopTimer(1);
    view_.stopTimer(2);
    reset(true);
    if (state.boardShown == 0) {
        view_.clearTitleArea();
    }
    state.boardShown = 1;
    paintRestart();
    state.gameActive = 1;
    openingRoll();
    beginTurn();
}

void Game::openingRoll() {
    state.openingRollActive = 1;
    int32_t computerDie = rollDieTimeSeed();
    int32_t humanDie = rollDieSquaredSeed();
    while (computerDie == humanDie) {
        // Both rolls reseed from the clock, so the same second gives the same tie again.
        clock_.waitForNextSecond();
        computerDie = rollDieTimeSeed();
        humanDie = rollDieSquaredSeed();
    }
    state.turn = computerDie < humanDie ? HUMAN_TURN : COMPUTER_TURN;
    view_.paintOpeningDice(computerDie, humanDie);
    view_.showMessage(state.turn == HUMAN_TURN ? HUMAN_WINS_OPENING : COMPUTER_WINS_OPENING);
    view_.clearDiceSlots();
    state.openingRollActive = 0;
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
        view_.startTimer(1, TIMER_PERIOD_MS);
        view_.startTimer(2, TIMER_PERIOD_MS);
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
        view_.showMessage(RUNNER_BLOCKED);
        return RunnerMoveResult::BLOCKED;
    }
    copyBoard(liveBoard, undoBoard);
    state.undoDie = state.die;
    if (target.outcome == RunnerOutcome::Lands) {
        liveBoard[lane][square] = EMPTY;
        view_.eraseCell(lane, square);
        liveBoard[lane][target.square] = HUMAN_RUNNER;
        view_.paintHumanRunner(lane, target.square);
        traceHumanRunnerMove(lane, square, target.square);
        state.lastMoveWasJammer = 0;
        state.undoUsed = 0;
        state.undoHumanHome = state.humanHome;
        ++state.humanMoveCount;
    } else {
        liveBoard[lane][square] = EMPTY;
        view_.eraseCell(lane, square);
        traceHumanRunnerMove(lane, square, 11);
        state.undoHumanHome = state.humanHome;
        ++state.humanHome;
        state.lastMoveWasJammer = 0;
        view_.paintHumanHome();
        ++state.humanMoveCount;
        state.undoUsed = 0;
    }
    return state.humanHome == 6 ? RunnerMoveResult::WON : RunnerMoveResult::MOVED;
}

void Game::applyComputerRunnerMove(const Move& move) {
    const int32_t lane = move.fromLane;
    const int32_t from = move.fromSquare;
    state.lastMoveWasJammer = 0;
    liveBoard[lane][from] = EMPTY;
    view_.eraseCell(lane, from);
    if (move.toSquare == 0) {
        traceComputerRunnerMove(lane, from, 0);
        state.undoComputerHome = state.computerHome;
        ++state.computerHome;
        view_.paintComputerHome();
        ++state.computerMoveCount;
        if (state.computerHome == 6) {
            state.computerWon = 1;
        }
    } else {
        liveBoard[lane][move.toSquare] = COMPUTER_RUNNER;
        view_.paintComputerRunner(lane, move.toSquare);
        traceComputerRunnerMove(lane, from, move.toSquare);
        ++state.computerMoveCount;
        state.undoComputerHome = state.computerHome;
    }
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
    for (int32_t lane = 1; lane <= 8; ++lane) {
        for (int32_t square = 1; square <= 10; ++square) {
            const int32_t code = liveBoard[lane][square];
            if (code == HUMAN_RUNNER) {
                state.humanPips += 11 - square;
                for (int32_t ahead = square + 1; ahead <= 10; ++ahead) {
                    state.humanJammersAhead += isJammer(liveBoard[lane][ahead]) ? 1 : 0;
                }
            } else if (code == COMPUTER_RUNNER) {
                state.computerPips += square;
                for (int32_t ahead = square - 1; ahead >= 1; --ahead) {
                    state.computerJammersAhead += isJammer(liveBoard[lane][ahead]) ? 1 : 0;
                }
            }
        }
    }
    view_.computeRaceCounts();
}

// ---------------------------------------------------------------------------------------------
// Turn controller

void Game::onTimer(int32_t id) {
    if (id == 1) {
        ++state.timer1Ticks;
        if (state.timer1Ticks == 1) {
            if (state.lastMoveWasJammer == 1) {
                view_.eraseJammerTrail(state.die);
            } else {
                view_.eraseRunnerTrail();
            }
            for (int32_t lane = 1; lane <= 8; ++lane) {
                for (int32_t square = 1; square <= 10; ++square) {
                    int32_t& cell = liveBoard[lane][square];
                    if (cell == CLOSED_TO_HUMAN) {
                        cell = EMPTY;
                        view_.eraseCell(lane, square);
                    } else if (cell == COMPUTER_MOVED_JAMMER) {
                        cell = JAMMER;
                        view_.paintJammer(lane, square);
                    }
                }
            }
            if (state.lastMoveWasJammer == 1) {
                const Move& move = state.humanJammerMove;
                view_.paintClosedToComputer(move.fromLane, move.fromSquare);
                view_.paintHumanMovedJammer(move.toLane, move.toSquare);
                for (int32_t square = 1; square <= 10; ++square) {
                    int32_t& cell = liveBoard[move.fromLane][square];
                    if (cell == EMPTY || cell == CLOSED_TO_HUMAN) {
                        cell = CLOSED_TO_COMPUTER;
                        view_.paintClosedToComputer(move.fromLane, square);
                    }
                }
            }
            computeRaceCounts();
            view_.paintRaceCounts();
            state.die = rollDieTimeSeed();
            view_.paintComputerDie(state.die);
        } else if (state.timer1Ticks == 3) {
            if (computer_ != nullptr) {
                computer_->playComputerMove(state.die);
            } else {
                passComputerMove();
            }
            if (state.computerWon == 1) {
                computerWins();
            } else {
                view_.stopTimer(1);
            }
            state.computerWon = 0;
        }
    } else if (id == 2) {
        ++state.timer2Ticks;
        if (state.timer2Ticks == 5 && state.gameActive == 1) {
            state.turn = HUMAN_TURN;
            if (state.lastMoveWasJammer == 0) {
                view_.eraseRunnerTrail();
            } else {
                view_.eraseJammerTrail(state.die);
            }
            for (int32_t lane = 1; lane <= 8; ++lane) {
                for (int32_t square = 1; square <= 10; ++square) {
                    int32_t& cell = liveBoard[lane][square];
                    if (cell == CLOSED_TO_COMPUTER) {
                        cell = EMPTY;
                        view_.eraseCell(lane, square);
                    } else if (cell == HUMAN_MOVED_JAMMER) {
                        cell = JAMMER;
                        view_.paintJammer(lane, square);
                    }
                }
            }
            if (state.lastMoveWasJammer == 1) {
                const Move& move = state.computerJammerMove;
                view_.paintClosedToHuman(move.fromLane, move.fromSquare);
                view_.paintComputerMovedJammer(move.toLane, move.toSquare);
                for (int32_t square = 1; square <= 10; ++square) {
                    int32_t& cell = liveBoard[move.fromLane][square];
                    if (cell == EMPTY || cell == CLOSED_TO_COMPUTER) {
                        cell = CLOSED_TO_HUMAN;
                        view_.paintClosedToHuman(move.fromLane, square);
                    }
                }
            }
            computeRaceCounts();
            view_.paintRaceCounts();
            state.die = rollDieSquaredSeed();
            view_.paintHumanDie(state.die);
            view_.stopTimer(2);
            if (!humanHasLegalMove()) {
                passHumanTurn();
            }
        }
    }
}

void Game::humanWins() {
    state.gameActive = 0;
    view_.stopTimer(1);
    view_.stopTimer(2);
    computeRaceCounts();
    view_.paintRaceCounts();
    if (!view_.askYesNo(HUMAN_WINS_TEXT, GAME_OVER_CAPTION)) {
        return;
    }
    reset(false);
    paintRestart();
    state.gameActive = 1;
    openingRoll();
    beginTurn();
}

void Game::computerWins() {
    state.gameActive = 0;
    view_.stopTimer(1);
    view_.stopTimer(2);
    computeRaceCounts();
    view_.paintRaceCounts();
    if (!view_.askYesNo(COMPUTER_WINS_TEXT, GAME_OVER_CAPTION)) {
        return;
    }
    reset(false);
    paintRestart();
    state.gameActive = 1;
    openingRoll();
    beginTurn();
}

bool Game::onExit() {
    if (state.gameActive == 1 && !view_.askYesNo(QUIT_QUESTION, QUIT_CAPTION)) {
        return false;
    }
    view_.stopTimer(1);
    view_.stopTimer(2);
    return true;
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
        view_.showMessage(USE_RIGHT_BUTTON);
        break;
    case COMPUTER_RUNNER:
        view_.showMessage(SELECT_JAMMER_OR_RUNNER);
        break;
    case COMPUTER_MOVED_JAMMER:
        view_.showMessage(JAMMER_JUST_MOVED);
        break;
    case CLOSED_TO_HUMAN:
        view_.showMessage(LANE_CLOSED);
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
        view_.showMessage(LANE_CLOSED);
    } else if (code == EMPTY) {
        checkJammerMove(pickedLane, pickedSquare, lane, square, state.die);
        if (state.jammerMoveLegal == 1) {
            copyBoard(liveBoard, undoBoard);
            state.undoDie = state.die;
            state.undoHumanHome = state.humanHome;
            state.undoUsed = 0;
            ++state.humanMoveCount;
            eraseHintDestination();
            applyHumanJammerMove(pickedLane, pickedSquare, lane, square, state.die);
            state.jammerSelected = 0;
            state.turn = COMPUTER_TURN;
            beginTurn();
        } else {
            view_.showMessage(NOT_LEGAL_JAMMER_MOVE);
        }
    }
}

void Game::forEachLegalHumanMove(const std::function<bool(const Move&)>& visit) {
    bool going = true;
    for (int32_t lane = 1; lane <= 8 && going; ++lane) {
        for (int32_t square = 1; square <= 10 && going; ++square) {
            if (liveBoard[lane][square] != HUMAN_RUNNER) {
                continue;
            }
            const RunnerTarget target =
                runnerTarget(liveBoard, lane, square, Side::Human, state.die);
            if (target.outcome != RunnerOutcome::Blocked) {
                going = visit(Move{lane, square, lane, target.square});
            }
        }
    }
    // A jammer move is legal when a walk ends on a cell the left-button handler accepts as a
    // destination: one holding EMPTY.
    for (int32_t lane = 1; lane <= 8 && going; ++lane) {
        for (int32_t square = 1; square <= 10 && going; ++square) {
            if (liveBoard[lane][square] != JAMMER) {
                continue;
            }
            copyBoard(liveBoard, legalityBoard);
            legalityBoard[lane][square] = EMPTY;
            auto arrive = [&](int32_t toLane, int32_t toSquare, const WalkPath&) {
                if (going && liveBoard[toLane][toSquare] == EMPTY) {
                    going = visit(Move{lane, square, toLane, toSquare});
                }
            };
            walkJammerFrom(legalityBoard, lane, square, state.die + 1, arrive);
        }
    }
}

bool Game::humanHasLegalMove() {
    bool found = false;
    forEachLegalHumanMove([&found](const Move&) {
        found = true;
        return false;
    });
    return found;
}

void Game::passHumanTurn() {
    view_.showMessage(NO_MOVE_POSSIBLE);
    copyBoard(liveBoard, undoBoard);
    state.undoDie = state.die;
    state.undoHumanHome = state.humanHome;
    state.undoUsed = 0;
    ++state.humanMoveCount;
    state.lastMoveWasJammer = 0;
    clearRunnerTrailRecord();
    state.turn = COMPUTER_TURN;
    beginTurn();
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
