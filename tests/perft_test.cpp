// SPDX-License-Identifier: GPL-3.0-or-later
// The move generator and the step together, counted over a few plies from fixed positions as a
// chess engine's perft counts them, against a slow walk written here from the rules as a player
// reads them: the jammer's walk as the set of places it may stand after each step, the runner's
// hop and block square by square, and the hand-over cell by cell. Nothing of the generator, the
// walk or the step is used by the slow walk, so a fault in any of them shows as a different
// count.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/mirror.h"
#include "core/notation.h"
#include "core/perft.h"

namespace vexlo {
namespace {

struct Slow {
    Board board;
    int32_t home[2] = {0, 0};
    Side toMove = Side::Human;
};

int32_t code(const Board& board, int32_t lane, int32_t square) {
    return board.cell[lane][square];
}
bool onBoard(int32_t lane, int32_t square) {
    return lane >= 1 && lane <= 8 && square >= 1 && square <= 10;
}
bool freeCell(int32_t c) {
    return c == EMPTY || c == CLOSED_TO_COMPUTER || c == CLOSED_TO_HUMAN;
}
bool anyJammer(int32_t c) {
    return c == JAMMER || c == HUMAN_MOVED_JAMMER || c == COMPUTER_MOVED_JAMMER;
}

// Diagonal directions as (lane, square) steps.
struct Dir {
    int32_t lane;
    int32_t square;
    auto operator<=>(const Dir&) const = default;
};
const Dir DIRS[4] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

// The destinations of the jammer on (lane, square) after exactly `steps` steps. Each step enters
// a free cell; then what lies one step further on decides the next direction: a free cell, straight
// on; a jammer, any of the other three; the corner, back; an edge, mirrored off it or back; a
// runner, nothing (the walk stops there).
std::set<std::pair<int32_t, int32_t>> jammerEnds(Board board, int32_t lane, int32_t square,
                                                 int32_t steps) {
    board.cell[lane][square] = EMPTY;
    struct Standing {
        int32_t lane;
        int32_t square;
        Dir dir;
        auto operator<=>(const Standing&) const = default;
    };
    std::set<Standing> now;
    for (const Dir& d : DIRS) {
        now.insert({lane, square, d});
    }
    for (int32_t step = 1; step <= steps; ++step) {
        std::set<Standing> next;
        for (const Standing& s : now) {
            const int32_t l = s.lane + s.dir.lane;
            const int32_t q = s.square + s.dir.square;
            if (!onBoard(l, q) || !freeCell(code(board, l, q))) {
                continue;
            }
            if (step == steps) {
                next.insert({l, q, s.dir});
                continue;
            }
            const int32_t bl = l + s.dir.lane;
            const int32_t bq = q + s.dir.square;
            const Dir back{-s.dir.lane, -s.dir.square};
            const bool laneOut = bl < 1 || bl > 8;
            const bool squareOut = bq < 1 || bq > 10;
            if (laneOut && squareOut) {
                next.insert({l, q, back});
            } else if (laneOut || squareOut) {
                next.insert({l, q, back});
                next.insert(
                    {l, q,
                     laneOut ? Dir{-s.dir.lane, s.dir.square} : Dir{s.dir.lane, -s.dir.square}});
            } else if (freeCell(code(board, bl, bq))) {
                next.insert({l, q, s.dir});
            } else if (anyJammer(code(board, bl, bq))) {
                for (const Dir& d : DIRS) {
                    if (d != s.dir) {
                        next.insert({l, q, d});
                    }
                }
            }
        }
        now = std::move(next);
    }
    std::set<std::pair<int32_t, int32_t>> ends;
    for (const Standing& s : now) {
        ends.insert({s.lane, s.square});
    }
    return ends;
}

int32_t index(Side side) {
    return side == Side::Human ? 0 : 1;
}
int32_t runnerCode(Side side) {
    return side == Side::Human ? HUMAN_RUNNER : COMPUTER_RUNNER;
}
// The cell a side's jammer move leaves is closed to the other side; the marked jammer is its own.
int32_t closedAgainst(Side side) {
    return side == Side::Human ? CLOSED_TO_HUMAN : CLOSED_TO_COMPUTER;
}
int32_t markedBy(Side side) {
    return side == Side::Human ? HUMAN_MOVED_JAMMER : COMPUTER_MOVED_JAMMER;
}
Side other(Side side) {
    return side == Side::Human ? Side::Computer : Side::Human;
}

// The position after the mover's move (from, to; lane 0 passes), handed over to the other side.
Slow after(const Slow& p, int32_t fromLane, int32_t fromSquare, int32_t toLane, int32_t toSquare) {
    Slow n = p;
    const Side me = p.toMove;
    const Side you = other(me);
    Board& b = n.board;
    const bool jammerMove = fromLane != 0 && code(b, fromLane, fromSquare) == JAMMER;
    if (jammerMove) {
        b.cell[fromLane][fromSquare] = closedAgainst(you);
        b.cell[toLane][toSquare] = markedBy(me);
    } else if (fromLane != 0) {
        b.cell[fromLane][fromSquare] = EMPTY;
        if (onBoard(toLane, toSquare)) {
            b.cell[toLane][toSquare] = runnerCode(me);
        } else {
            ++n.home[index(me)];
        }
    }
    // The hand-over: what was closed to the mover opens, the other side's marked jammer is a
    // plain one again, and the lane a jammer just left closes to the other side.
    for (int32_t l = 1; l <= 8; ++l) {
        for (int32_t q = 1; q <= 10; ++q) {
            if (code(b, l, q) == closedAgainst(me)) {
                b.cell[l][q] = EMPTY;
            } else if (code(b, l, q) == markedBy(you)) {
                b.cell[l][q] = JAMMER;
            }
        }
    }
    if (jammerMove) {
        for (int32_t q = 1; q <= 10; ++q) {
            if (code(b, fromLane, q) == EMPTY) {
                b.cell[fromLane][q] = closedAgainst(you);
            }
        }
    }
    n.toMove = you;
    return n;
}

// Every distinct move of the side to move with `steps` steps, as (from, to) cells.
std::vector<std::array<int32_t, 4>> movesOf(const Slow& p, int32_t steps) {
    std::vector<std::array<int32_t, 4>> moves;
    const Side me = p.toMove;
    const int32_t forward = me == Side::Human ? 1 : -1;
    for (int32_t l = 1; l <= 8; ++l) {
        for (int32_t q = 1; q <= 10; ++q) {
            if (code(p.board, l, q) == JAMMER) {
                for (const auto& [tl, tq] : jammerEnds(p.board, l, q, steps)) {
                    if ((tl != l || tq != q) && code(p.board, tl, tq) != closedAgainst(me)) {
                        moves.push_back({l, q, tl, tq});
                    }
                }
            }
        }
    }
    for (int32_t l = 1; l <= 8; ++l) {
        for (int32_t q = 1; q <= 10; ++q) {
            if (code(p.board, l, q) != runnerCode(me)) {
                continue;
            }
            // The first of the other side's runners within reach is hopped, which takes a step
            // more; any jammer on the way blocks; past the last square is home.
            int32_t length = steps;
            for (int32_t k = 1; k <= steps; ++k) {
                if (onBoard(l, q + forward * k) &&
                    code(p.board, l, q + forward * k) == runnerCode(other(me))) {
                    length = steps + 1;
                    break;
                }
            }
            bool blocked = false;
            for (int32_t k = 1; k <= length; ++k) {
                blocked = blocked || (onBoard(l, q + forward * k) &&
                                      anyJammer(code(p.board, l, q + forward * k)));
            }
            if (!blocked) {
                const int32_t to = q + forward * length;
                moves.push_back({l, q, l, onBoard(l, to) ? to : (me == Side::Human ? 11 : 0)});
            }
        }
    }
    return moves;
}

void slowWalk(const Slow& p, size_t ply, std::vector<uint64_t>& counts) {
    for (int32_t face = 1; face <= 6; ++face) {
        std::vector<std::array<int32_t, 4>> moves = movesOf(p, face);
        if (moves.empty()) {
            moves.push_back({0, 0, 0, 0});
        }
        for (const auto& m : moves) {
            const Slow n = after(p, m[0], m[1], m[2], m[3]);
            ++counts[ply];
            if (n.home[index(p.toMove)] < 6 && ply + 1 < counts.size()) {
                slowWalk(n, ply + 1, counts);
            }
        }
    }
}

std::vector<uint64_t> slowCounts(const Board& board, Side first, size_t depth) {
    Slow p;
    p.board = board;
    p.toMove = first;
    p.home[0] = p.home[1] = 6;
    for (int32_t l = 1; l <= 8; ++l) {
        for (int32_t q = 1; q <= 10; ++q) {
            p.home[0] -= code(board, l, q) == HUMAN_RUNNER ? 1 : 0;
            p.home[1] -= code(board, l, q) == COMPUTER_RUNNER ? 1 : 0;
        }
    }
    std::vector<uint64_t> counts(depth, 0);
    slowWalk(p, 0, counts);
    return counts;
}

std::vector<uint64_t> perftCounts(const Board& board, Side first, size_t depth) {
    std::vector<uint64_t> counts(depth, 0);
    perft(positionFromBoard(board, first), counts);
    return counts;
}

TEST(Perft, TheGeneratorAndTheStepCountWhatTheRulesAllowOverTwoPlies) {
    const char* START =
        ".BBBBBB./.JJJJJJ./......../......../......../......../......../......../.JJJJJJ./.RRRRRR.";
    // Runners about to be borne off and hops over the other side's runners, jammers against the
    // edges and in the corners, and the markers of the computer's last move, which the hand-over
    // after the player's move lifts.
    const char* RACE = "J......J/..R.B..4/J...R..4/.J.2...4/.B.R..J4/J....J.4/.R....J4/.....B.4/"
                       "..B...J4/J....R.J";
    // One runner a side left, the player's a move from home: a won game ends its line.
    const char* LAST_RUNNERS =
        "...R..../J.J.J.J./.J.J.J.J/......../......../......../......../......../J.J.J.J./....B...";
    // The computer's jammer has just left lane 2, closing it to the player: the jammers of lane 1
    // and the corner one have nowhere to go with a 1, and the player's runner is blocked, so the
    // player passes.
    const char* WALLED_IN =
        "J4..B.../J4....../J4....../J4....../J4....../J4....../J4....../J4....2./J4....R./J4.....J";
    const struct {
        const char* name;
        const char* board;
        Side first;
        bool mirror; // the board turned round, the other side's markers on it
    } cases[] = {
        {"the start, the player first", START, Side::Human, false},
        {"the start, the computer first", START, Side::Computer, false},
        {"a race, the player to move", RACE, Side::Human, false},
        {"a race, the computer to move", RACE, Side::Computer, true},
        {"the last runners, the player a move from home", LAST_RUNNERS, Side::Human, false},
        {"the last runners, the computer a move from home", LAST_RUNNERS, Side::Computer, true},
        {"walled in, the player to move", WALLED_IN, Side::Human, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::optional<Board> read = boardFromNotation(c.board, error);
        ASSERT_TRUE(read.has_value()) << error;
        const Board board = c.mirror ? mirroredBoard(*read) : *read;
        ASSERT_EQ(positionFault(board), "");
        const std::vector<uint64_t> slow = slowCounts(board, c.first, 2);
        EXPECT_EQ(perftCounts(board, c.first, 2), slow);
        EXPECT_GT(slow[1], slow[0]);
    }
}

} // namespace
} // namespace vexlo
