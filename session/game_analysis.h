// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game judged move by move by the Master level: for every move the win chance of the mover
// before its die, Master's move for that die and its chance, the chance of the move made, what
// the move lost against Master's, its class, and the luck of the die. Every chance comes from
// one estimator (ai/master_value.h): the chance a move leaves is the chance the opponent's next
// line starts from, and the luck of a die is its best chance minus the average of the six
// faces' best chances, so it comes to nothing on average. Master's move is the level's own
// choice. The game comes from its record, replayed through the real game, so the positions are
// the ones the players saw.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ai/master_move.h"
#include "core/board.h"
#include "core/position.h"
#include "core/record.h"

namespace vexlo {

// A move's class by the win chance it lost, in points of chance.
enum class MoveClass : int32_t { Good = 0, Inaccuracy, Mistake, Blunder };
constexpr float INACCURACY_LOSS = 0.05f;
constexpr float MISTAKE_LOSS = 0.10f;
constexpr float BLUNDER_LOSS = 0.20f;

constexpr MoveClass classOfLoss(float loss) {
    return loss >= BLUNDER_LOSS      ? MoveClass::Blunder
           : loss >= MISTAKE_LOSS    ? MoveClass::Mistake
           : loss >= INACCURACY_LOSS ? MoveClass::Inaccuracy
                                     : MoveClass::Good;
}
const char* moveClassName(MoveClass moveClass);

struct MoveAnalysis {
    int32_t entry = 0; // its index in the record
    int32_t line = 0;  // its line in the text read, or 0
    Side side = Side::Human;
    int32_t die = 0;
    Move played{};             // all zeros: a pass
    float before = 0.0f;       // the mover's chance before its die was rolled
    Move best{};               // Master's move for the die (all zeros: no move)
    float bestChance = 0.0f;   // the chance it leaves
    float playedChance = 0.0f; // the chance the move made leaves
    float loss = 0.0f;         // bestChance - playedChance, never below 0
    MoveClass moveClass = MoveClass::Good;
    // What the die gave or took: the best chance with this face minus the average of the six
    // faces' best chances.
    float luck = 0.0f;
    Position from{}; // the position judged, its die rolled
    // Hint's advice for a player's die in that position, as the game would have marked it then
    // (all zeros for the computer's moves, or where the player had no move).
    Move hint{};
};

struct SideSummary {
    int32_t moves = 0;
    float averageLoss = 0.0f;
    std::array<int32_t, 4> classes{}; // by MoveClass
    float luck = 0.0f;
};

struct GameAnalysis {
    std::vector<MoveAnalysis> moves;
    std::array<SideSummary, 2> sides{}; // by sideIndex
};

// Master's choice in a position with its die: the level's own search, or a quicker one where a
// test judges thousands of moves for their chances alone.
using MasterChoice = MasterCandidate (*)(const Position& position);

// One move (all zeros: a pass) of the side to move in `from`, with its die in from.die; entry
// and line are left 0. The chances are those shown to the player (shownWinChance).
MoveAnalysis judgeMove(const Position& from, const Move& played,
                       MasterChoice master = masterLevelMove);

// The analysis of a record one move at a time, so that a window can go on answering its player
// between moves: start() replays the record and finds its moves, each analyseNext() judges the
// next, and once done() the analysis is the one analyseRecord gives.
class RecordAnalysis {
  public:
    // False with `error` as the replay refuses the record.
    bool start(const GameRecord& record, std::string& error, MasterChoice master = masterLevelMove);
    int32_t total() const { return static_cast<int32_t>(pending_.size()); }
    int32_t analysed() const { return static_cast<int32_t>(out_.moves.size()); }
    bool done() const { return analysed() == total(); }
    // Judges the next move; nothing once done.
    void analyseNext();
    // The analysis with its summaries, once done(); the object is empty after it.
    GameAnalysis finish();

  private:
    struct Pending {
        Position from;
        Move played;
        Move hint;
        int32_t entry;
        int32_t line;
    };
    std::vector<Pending> pending_;
    GameAnalysis out_;
    MasterChoice master_ = masterLevelMove;
};

// Judges every move and pass of the record; false with `error` as the replay refuses it.
bool analyseRecord(const GameRecord& record, GameAnalysis& out, std::string& error,
                   MasterChoice master = masterLevelMove);

} // namespace vexlo
