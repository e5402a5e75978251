// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/win_chance.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ai/weights.h"
#include "ai/win_chance_calibration.h"
#include "core/runner_rule.h"

namespace vexlo {

namespace {

// The mover's rows: its runners go from row 1 to row 10 and beyond.
constexpr int32_t rowOf(Side viewer, int32_t square) {
    // The human's rows are the squares themselves; the computer's run the other way, so with ten
    // squares its square 3 is row 8.
    return viewer == Side::Human ? square : PLAY_SQUARES + 1 - square;
}
// The mapping is its own inverse, 11 - (11 - s) = s, so one formula serves both directions.
constexpr int32_t squareOf(Side viewer, int32_t row) {
    return rowOf(viewer, row);
}

// The trainer's gradient uses a * (1 - a), the derivative of this very function, so the two have
// to change together.
float sigmoid(float x) {
    return 1.0f / (1.0f + std::exp(-x));
}

// e^x for x in [-87, 87] to within a few units in the last place, written without branches or
// calls so that the compiler turns a loop of them into vector instructions (the network's hidden
// layer spends most of its time here): x = n ln 2 + r with |r| <= ln 2 / 2, e^r by its
// polynomial, 2^n put straight into the exponent bits.
float vectorExp(float x) {
    x = x < -87.0f ? -87.0f : x > 87.0f ? 87.0f : x;
    constexpr float ROUNDER = 12582912.0f; // 1.5 * 2^23: adding it rounds to a whole number
    const float n = (x * 1.44269504f + ROUNDER) - ROUNDER;
    const float r = (x - n * 0.693359375f) - n * -2.12194440e-4f;
    float p = 1.9875691500e-4f;
    p = p * r + 1.3981999507e-3f;
    p = p * r + 8.3334519073e-3f;
    p = p * r + 4.1665795894e-2f;
    p = p * r + 1.6666665459e-1f;
    p = p * r + 5.0000001201e-1f;
    const float er = p * r * r + r + 1.0f;
    const uint32_t bits = static_cast<uint32_t>(static_cast<int32_t>(n) + 127) << 23;
    float scale;
    std::memcpy(&scale, &bits, sizeof scale);
    return er * scale;
}

// Writes the features of `side`'s runners into `out` and returns the next free slot.
float* sideFeatures(const Board& board, Side side, int32_t home, float* out) {
    const int32_t runner = runnerOf(side);
    const int32_t opponent = runnerOf(opponentOf(side));
    int32_t totalPips = 0;
    int32_t clearRunners = 0;
    float burden = 0.0f;
    std::array<bool, DIE_FACES> dieMoves{};
    for (int32_t lane = FIRST_RUNNER_LANE; lane <= LAST_RUNNER_LANE; ++lane) {
        float* f = out + (lane - FIRST_RUNNER_LANE) * LANE_FEATURES;
        int32_t row = 0;
        // If a lane held several runners of the side, only the one furthest along would count.
        for (int32_t r = 1; r <= PLAY_SQUARES; ++r) {
            if (board[lane][squareOf(side, r)] == runner) {
                row = r;
            }
        }
        // winChance passes an array it has not filled, so an empty lane must write its zeros
        // itself.
        if (row == 0) {
            for (int32_t i = 0; i < LANE_FEATURES; ++i) {
                f[i] = 0.0f;
            }
            continue;
        }
        // The step off the board counts too: row 10 has 1 to go and row 1 has 10, which keeps pips
        // - 1 inside PROGRESS_WEIGHTS.
        const int32_t pips = PLAY_SQUARES + 1 - row;
        totalPips += pips;
        int32_t jammersAhead = 0;
        // -1 stands for no jammer met, because 0 is a real value: a jammer directly ahead.
        int32_t freeRun = -1;
        bool opponentAhead = false;
        for (int32_t r = row + 1; r <= PLAY_SQUARES; ++r) {
            const int32_t code = board[lane][squareOf(side, r)];
            if (isJammer(code)) {
                ++jammersAhead;
                if (freeRun < 0) {
                    freeRun = r - row - 1;
                }
            } else if (code == opponent) {
                opponentAhead = true;
            }
        }
        const bool clear = freeRun < 0;
        // The greedy evaluator's burden of this runner (normal mode, full strength): what
        // it still has to overcome. The network starts from it and learns the rest.
        const int32_t runLength = clear ? pips - 1 : freeRun;
        // A runner on row 4 with its only jammer on row 9 has pips 7 and freeRun 4: 7 - 0.6 + 4.0
        // = 10.4, and the loop below adds 2.0 + 0.25 for 12.65. With a clear way it is 7 - 1.0 +
        // 4.0 = 10.
        burden += static_cast<float>(pips) + OPEN_RUN_WEIGHTS[static_cast<size_t>(runLength)] +
                  PROGRESS_WEIGHTS[static_cast<size_t>(pips - 1)];
        for (int32_t r = row + 1; r <= PLAY_SQUARES; ++r) {
            if (isJammer(board[lane][squareOf(side, r)])) {
                burden += BLOCKER_COUNT_WEIGHT +
                          BLOCKER_PLACE_WEIGHTS[static_cast<size_t>(PLAY_SQUARES - r)];
            }
        }
        clearRunners += clear ? 1 : 0;
        f[LANE_ON_BOARD] = 1.0f;
        f[LANE_SQUARES_TO_GO] = static_cast<float>(pips) / 10.0f;
        f[LANE_JAMMERS_AHEAD] = static_cast<float>(jammersAhead) / 3.0f;
        // A clear way includes the step off the board here, unlike runLength above, which stops at
        // the last square.
        f[LANE_FREE_RUN] = static_cast<float>(clear ? pips : freeRun) / 10.0f;
        f[LANE_CLEAR_WAY] = clear ? 1.0f : 0.0f;
        f[LANE_OPPONENT_AHEAD] = opponentAhead ? 1.0f : 0.0f;
        const int32_t square = squareOf(side, row);
        for (int32_t die = 0; die < DIE_FACES; ++die) {
            const bool moves =
                runnerTarget(board, lane, square, side, die).outcome != RunnerOutcome::Blocked;
            f[LANE_MOVES_WITH_DIE + die] = moves ? 1.0f : 0.0f;
            // Collected over all lanes, so a die that several runners can use still counts once in
            // movingDice.
            dieMoves[static_cast<size_t>(die)] = dieMoves[static_cast<size_t>(die)] || moves;
        }
    }
    // The totals sit behind RUNNERS_PER_SIDE lane blocks, so that constant has to match the number
    // of lanes in the loop above.
    float* g = out + RUNNERS_PER_SIDE * LANE_FEATURES;
    int32_t movingDice = 0;
    for (const bool moves : dieMoves) {
        movingDice += moves ? 1 : 0;
    }
    g[SIDE_RUNNERS_HOME] = static_cast<float>(home) / static_cast<float>(RUNNERS_PER_SIDE);
    g[SIDE_SQUARES_TO_GO] = static_cast<float>(totalPips) / 60.0f;
    g[SIDE_MOVING_DICE] = static_cast<float>(movingDice) / static_cast<float>(DIE_FACES);
    g[SIDE_CLEAR_RUNNERS] = static_cast<float>(clearRunners) / static_cast<float>(RUNNERS_PER_SIDE);
    g[SIDE_BURDEN] = burden / BURDEN_SCALE;
    return g + SIDE_TOTAL_FEATURES;
}

} // namespace

void winFeatures(const Position& position, WinFeatures& features) {
    const Side mover = sideToMove(position);
    const Side opponent = opponentOf(mover);
    const Board& board = position.board;
    float* out = features.data();
    out = sideFeatures(board, mover, homeOf(position, mover), out);
    out = sideFeatures(board, opponent, homeOf(position, opponent), out);
    bool heldJammer = false;
    bool closedLane = false;
    for (int32_t lane = 1; lane <= PLAY_LANES; ++lane) {
        for (int32_t row = 1; row <= PLAY_SQUARES; ++row) {
            const int32_t code = board[lane][squareOf(mover, row)];
            out[(lane - 1) * PLAY_SQUARES + (row - 1)] = isJammer(code) ? 1.0f : 0.0f;
            heldJammer = heldJammer || code == movedJammerOf(opponent);
            closedLane = closedLane || code == closedTo(mover);
        }
    }
    out[HELD_JAMMER] = heldJammer ? 1.0f : 0.0f;
    out[CLOSED_LANE] = closedLane ? 1.0f : 0.0f;
}

// Where the processor has AVX2 the same loops run eight floats wide; every sum keeps its order,
// so the result is the same to the bit either way.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
float winChanceOf(const WinNet& net, const WinFeatures& features, float* hidden) {
    std::array<float, WIN_HIDDEN> sum = net.hiddenBias;
    for (int32_t i = 0; i < WIN_FEATURES; ++i) {
        const float value = features[static_cast<size_t>(i)];
        if (value == 0.0f) {
            continue;
        }
        const float* row = net.inputWeight.data() + static_cast<size_t>(i) * WIN_HIDDEN;
        for (int32_t h = 0; h < WIN_HIDDEN; ++h) {
            sum[static_cast<size_t>(h)] += value * row[h];
        }
    }
    std::array<float, WIN_HIDDEN> activation;
    for (size_t h = 0; h < activation.size(); ++h) {
        activation[h] = 1.0f / (1.0f + vectorExp(-sum[h]));
    }
    // Eight partial sums, so that the products add in vector lanes in a fixed order.
    constexpr size_t LANES = 8;
    static_assert(WIN_HIDDEN % LANES == 0);
    std::array<float, LANES> partial{};
    for (size_t h = 0; h < activation.size(); h += LANES) {
        for (size_t l = 0; l < LANES; ++l) {
            partial[l] += net.outputWeight[h + l] * activation[h + l];
        }
    }
    float output = net.outputBias;
    for (const float p : partial) {
        output += p;
    }
    if (hidden != nullptr) {
        for (size_t h = 0; h < activation.size(); ++h) {
            hidden[h] = activation[h];
        }
    }
    return sigmoid(output);
}

WinNetTable tableOfNet(const WinNet& net) {
    WinNetTable table;
    for (size_t i = 0; i < table.inputStep.size(); ++i) {
        const float* row = net.inputWeight.data() + i * WIN_HIDDEN;
        float largest = 0.0f;
        for (int32_t h = 0; h < WIN_HIDDEN; ++h) {
            largest = std::max(largest, std::fabs(row[h]));
        }
        const float step = largest / 32767.0f;
        table.inputStep[i] = step;
        for (int32_t h = 0; h < WIN_HIDDEN; ++h) {
            const float whole = step > 0.0f ? std::round(row[h] / step) : 0.0f;
            table.inputWeight[i * WIN_HIDDEN + static_cast<size_t>(h)] =
                static_cast<int16_t>(std::clamp(whole, -32767.0f, 32767.0f));
        }
    }
    table.hiddenBias = net.hiddenBias;
    table.outputWeight = net.outputWeight;
    table.outputBias = net.outputBias;
    return table;
}

WinNet netOfTable(const WinNetTable& table) {
    WinNet net;
    for (size_t i = 0; i < table.inputStep.size(); ++i) {
        for (size_t h = 0; h < static_cast<size_t>(WIN_HIDDEN); ++h) {
            const size_t at = i * WIN_HIDDEN + h;
            net.inputWeight[at] = static_cast<float>(table.inputWeight[at]) * table.inputStep[i];
        }
    }
    net.hiddenBias = table.hiddenBias;
    net.outputWeight = table.outputWeight;
    net.outputBias = table.outputBias;
    return net;
}

WinNet widenedNet(const MasterTwoNet& narrow) {
    WinNet net;
    for (size_t i = 0; i < static_cast<size_t>(WIN_FEATURES); ++i) {
        for (size_t h = 0; h < static_cast<size_t>(MASTER_2_HIDDEN); ++h) {
            net.inputWeight[i * WIN_HIDDEN + h] = narrow.inputWeight[i * MASTER_2_HIDDEN + h];
        }
    }
    for (size_t h = 0; h < static_cast<size_t>(MASTER_2_HIDDEN); ++h) {
        net.hiddenBias[h] = narrow.hiddenBias[h];
        net.outputWeight[h] = narrow.outputWeight[h];
    }
    net.outputBias = narrow.outputBias;
    return net;
}

const WinNet MASTER_WEIGHTS = netOfTable(MASTER_WEIGHT_TABLE);

float shownWinChance(float chance) {
    // The mean of the map and its mirror image: the opponent is shown one minus the mover's
    // chance of the same position, so the chance a move leaves reads as the chance the other
    // side then starts from.
    const float low = calibratedChance(WIN_CHANCE_CALIBRATION, chance);
    const float high = 1.0f - calibratedChance(WIN_CHANCE_CALIBRATION, 1.0f - chance);
    return 0.5f * (low + high);
}

float winChance(const WinNet& net, const Position& position) {
    if (hasWon(position, sideToMove(position))) {
        return 1.0f;
    }
    // playMove passes the turn on, so a game just won is found here, with the loser to move.
    if (hasWon(position, opponentOf(sideToMove(position)))) {
        return 0.0f;
    }
    WinFeatures features;
    winFeatures(position, features);
    return winChanceOf(net, features);
}

} // namespace vexlo
