// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/bench.h"

#include <array>
#include <bit>
#include <chrono>
#include <string_view>
#include <vector>

#include "ai/opponent.h"
#include "core/levels.h"
#include "engine/bench_positions.h"
#include "engine/position.h"

namespace vexlo {

namespace {

constexpr uint64_t FNV_OFFSET = 14695981039346656037ull;
constexpr uint64_t FNV_PRIME = 1099511628211ull;

class Fnv1a {
  public:
    // Feeds the word's four bytes lowest first by shifting, so the hash does not depend on the
    // machine's byte order: 0x0102 goes in as 02, 01, 00, 00.
    void add(uint32_t word) {
        for (int32_t byte = 0; byte < 4; ++byte) {
            hash_ ^= (word >> (8 * byte)) & 0xffu;
            // The unsigned product wraps modulo 2^64, which FNV relies on; XOR before multiply is
            // what makes it the 1a variant.
            hash_ *= FNV_PRIME;
        }
    }
    uint64_t value() const { return hash_; }

  private:
    uint64_t hash_ = FNV_OFFSET;
};

// The levels the signature covers, named by id rather than read from the table, so a level added
// to the table never changes it: the four greedy levels the engine started with. The look-ahead
// levels would also make a run take far longer.
constexpr std::array<int32_t, 4> SIGNED_LEVELS{ID_LEVEL_BEGINNER, ID_LEVEL_INTERMEDIATE,
                                               ID_LEVEL_ADVANCED, ID_LEVEL_EXPERT};

} // namespace

std::string signatureText(uint64_t signature) {
    constexpr char HEX[] = "0123456789abcdef";
    std::string text(16, '0');
    // Works from the last digit back, four bits at a time, so a small value keeps its leading
    // zeros: 0x1f gives fourteen zeros, then 1f.
    for (int32_t digit = 15; digit >= 0; --digit) {
        text[static_cast<size_t>(digit)] = HEX[signature & 15];
        signature >>= 4;
    }
    return text;
}

BenchResult runBench() {
    BenchResult result;
    Opponent opponent;
    Fnv1a hash;
    std::chrono::steady_clock::duration searching{};

    for (const std::string_view text : BENCH_POSITIONS) {
        const std::vector<std::string_view> words = positionWords(text);
        std::string error;
        const std::optional<EnginePosition> parsed = parsePosition(words, error);
        if (!parsed) {
            // The table is checked by the tests; a bad entry only drops out of the run.
            continue;
        }
        ++result.positions;
        const Board& board = parsed->board;
        // The hand-over lifts a side's own moved-jammer mark and the cells closed to it before
        // that side's turn comes round again, so a board still holding them is no position for
        // that side to choose in.
        const bool computerMayChoose =
            !boardHolds(board, COMPUTER_MOVED_JAMMER) && !boardHolds(board, CLOSED_TO_HUMAN);
        const bool humanMayChoose =
            !boardHolds(board, HUMAN_MOVED_JAMMER) && !boardHolds(board, CLOSED_TO_COMPUTER);
        for (const int32_t level : SIGNED_LEVELS) {
            for (int32_t side = 0; side < 2; ++side) {
                const bool computer = side == 0;
                if (computer ? !computerMayChoose : !humanMayChoose) {
                    continue;
                }
                for (int32_t die = 0; die < DIE_FACES; ++die) {
                    // A copy for each die, and a search state built from it, so that no search
                    // starts from the level cycle or scores an earlier one left behind.
                    EnginePosition words = *parsed;
                    words.die = die;
                    Position position = positionOf(words);
                    position.turn = computer ? COMPUTER_TURN : HUMAN_TURN;
                    SearchState search = searchStateOf(words);
                    // The opponent's count runs on over all searches, so each search adds the
                    // difference.
                    const uint64_t before = opponent.evaluations();
                    const auto start = std::chrono::steady_clock::now();
                    if (computer) {
                        opponent.chooseComputerMove(position, level, search);
                    } else {
                        opponent.adviseHumanMove(position, search);
                    }
                    // The clock is read before any hashing, which keeps the signature's cost out
                    // of the speed.
                    searching += std::chrono::steady_clock::now() - start;
                    result.evaluations += opponent.evaluations() - before;
                    ++result.searches;
                    const Move& move = search.bestMove;
                    hash.add(static_cast<uint32_t>(move.fromLane));
                    hash.add(static_cast<uint32_t>(move.fromSquare));
                    hash.add(static_cast<uint32_t>(move.toLane));
                    hash.add(static_cast<uint32_t>(move.toSquare));
                    // The score's raw bits are hashed, so a change in the last bit of the float
                    // alters the signature even where the move stays the same.
                    hash.add(std::bit_cast<uint32_t>(search.bestScore));
                }
            }
        }
    }
    // Converted once, after summing in the clock's own ticks, so rounding down happens to the
    // total and not to each search.
    result.searchMicros = std::chrono::duration_cast<std::chrono::microseconds>(searching).count();
    result.signature = hash.value();
    return result;
}

} // namespace vexlo
