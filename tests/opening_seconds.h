// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clock seconds that fix how a new game's opening roll goes, so a test can start on the turn it
// needs: the two dice are read from the clock.

#include <cstdint>

#include "core/clock.h"
#include "core/dice.h"
#include "core/game.h"
#include "ui/recording_presentation.h"

namespace vexlo::testing {

// The first clock second from `from` on whose two opening rolls tie (or differ).
inline int32_t secondWhereRollsTie(bool tie, int32_t from) {
    for (int32_t t = from;; ++t) {
        SimulatedClock probe(t);
        if ((rollDieTimeSeed(probe) == rollDieSquaredSeed(probe)) == tie) {
            return t;
        }
    }
}

// The first clock second from 1000 on at which a new game's opening roll goes to `turn`.
inline int32_t secondWhereOpeningGoesTo(int32_t turn) {
    for (int32_t t = 1000;; ++t) {
        RecordingPresentation view;
        SimulatedClock clock(t);
        view.passSecond = [&] { clock.waitForNextSecond(); };
        Game game(view, clock);
        game.onNewGame();
        if (game.state.turn == turn) {
            return t;
        }
    }
}

} // namespace vexlo::testing
