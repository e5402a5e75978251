// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules every position and every quiet moment of a game keep. Self-play, the random input
// test and the fuzzers check them after every event.

#include <string>

#include "core/game.h"

namespace vexlo {

// The first broken rule, or "" when all hold: the position rules of positionFault, each side's
// home count plus its runners on the board equal to 6, and timers running only while a game is
// on and the computer has the turn (and timer 2 running whenever that is so).
std::string gameInvariantFault(const Game& game, bool timer1Running, bool timer2Running);

} // namespace vexlo
