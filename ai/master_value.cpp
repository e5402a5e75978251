// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/master_value.h"

#include "ai/master_search.h"

namespace vexlo {

ChanceBeforeDie chanceBeforeDie(const Position& position, const WinNet& net) {
    ChanceBeforeDie value;
    const Side mover = sideToMove(position);
    // The -1 marks a game still open, as real chances lie between 0 and 1; a decided game skips
    // the move search below on every face.
    const float settled = hasWon(position, mover)               ? 1.0f
                          : hasWon(position, opponentOf(mover)) ? 0.0f
                                                                : -1.0f;
    float sum = 0.0f;
    for (int32_t die = 0; die < DIE_FACES; ++die) {
        const float chance =
            settled >= 0.0f ? settled : greedyWinChanceMove(position, die, net).chance;
        value.withFace[static_cast<size_t>(die)] = chance;
        sum += chance;
    }
    value.chance = sum / static_cast<float>(DIE_FACES);
    return value;
}

float chanceAfterMove(const Position& position, const Move& move, const WinNet& net) {
    Position after = position;
    // Playing on the copy also hands over the turn, so the value below is the opponent's: 0.3 for
    // them returns 0.7, and a move that bears off the last runner returns 1.
    playMove(after, move);
    return 1.0f - chanceBeforeDie(after, net).chance;
}

} // namespace vexlo
