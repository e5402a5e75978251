// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A short kept game for the review's tests: five moves, ending on the player's turn.

namespace vexlo::testing {

// Holds a game record as text, in the form the record reader parses, matching the first five moves
// of the longer fixture in the review tests. Each roll sets the die for the move after it: with a
// 2, the jammer goes from 3,9 to 1,7, two lanes and two squares. The closing roll has no move,
// which leaves the player to move with a 2. Replay checks moves against the rules, so change a die
// and its move together, and keep the final newline after "end", or the reader refuses the text as
// cut off.
constexpr const char* FIVE_MOVE_GAME = "vexlo-record 1\n"
                                       "started 1970-02-16T07:12:01Z\n"
                                       "level intermediate\n"
                                       "opening 2 1\n"
                                       "roll computer 2\n"
                                       "move computer jammer 3,9 1,7\n"
                                       "roll human 5\n"
                                       "move human jammer 2,2 7,7\n"
                                       "roll computer 6\n"
                                       "move computer runner 3,10\n"
                                       "roll human 2\n"
                                       "move human jammer 4,2 2,4\n"
                                       "roll computer 1\n"
                                       "move computer jammer 4,9 3,8\n"
                                       "roll human 2\n"
                                       "end\n";

} // namespace vexlo::testing
