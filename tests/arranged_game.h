// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A host sees its session's game read-only and changes it only by input. A test that must set up
// a position no input reaches quickly (a runner one square from home, the computer's turn begun
// by hand) arranges it here, in the open, on the game the session owns.

#include "core/game.h"

namespace vexlo::testing {

inline Game& arrange(const Game& game) {
    return const_cast<Game&>(game); // the session's game is not const; only its view is
}

} // namespace vexlo::testing
