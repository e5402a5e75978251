// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Learning the win-chance network by temporal differences, as the backgammon programs did: the
// network plays one side, the move it likes best, and the greedy evaluator the other
// (the Expert computer or the Hint adviser); after every move of either side the network's
// estimate of the position before is pulled towards its estimate of the position after (towards
// the result at the end), with eligibility traces that pass each correction back over the
// earlier positions of the game. Against itself the network can reach standoffs in which
// neither side will open a lane for the other and learns nothing from them; against the greedy
// players the games end, and the positions are those Master will meet.
//
// Or the network plays both sides (selfPlay), as the strongest programs of dice games learn: its
// positions are then its own. It learns at a third of the rate then: at the full rate the
// network soon learns to hold the other side in standoffs that the games then rarely leave
// (of 20,000 games from seed 1, 99 % reached the bound on a game's length); at a third almost
// every game ends (one in 16,000 did not).
//
// Games are played in fixed batches against the network as it stood at the start of the batch;
// each game's dice come from (seed, game number), and the corrections of a batch are added in
// game order. So the same seed and game count give the same weights on any number of threads.

#include <cstdint>
#include <functional>
#include <string>

#include "ai/win_chance.h"
#include "core/step.h"

namespace vexlo {

// Games played against one state of the network; fixed, so the thread count changes nothing.
constexpr int32_t TRAINING_BATCH_GAMES = 32;
// At most this many online learners.
constexpr int32_t MAX_TRAINING_LEARNERS = 64;

struct TrainingResult;

struct TrainingOptions {
    int64_t games = 1000;
    uint64_t seed = 1;
    int32_t threads = 1;
    // 0: the learning rate stays the same for every game. Otherwise it falls as
    // 1 / (1 + g / decayGames) with the first game g of each batch, so that the late games refine
    // what the early ones learnt instead of pulling the weights about.
    int64_t decayGames = 0;
    // The network plays both sides instead of one against the greedy player.
    bool selfPlay = false;
    // The learning rate; 0 takes the mode's own (LEARNING_RATE, a third of it in self-play).
    float rate = 0.0f;
    // The network learns after every move, one game after another, instead of from batches of
    // games against a frozen network. The games then run on `learners` threads, each learner
    // playing its share of every round of `roundGames` games on a copy of the network; the
    // copies are averaged at the end of the round. The learners, not the threads, fix the
    // result, so the same options give the same weights on any number of threads.
    bool online = false;
    int32_t learners = 1;
    int32_t roundGames = 1000;
    // A game that reaches the bound on its length counts as half a win for each side instead
    // of a win for the side ahead in the race.
    bool boundIsHalf = false;
    // Start from the frozen network of master-2 (its hidden units first, the others' output
    // weights zero) instead of from the greedy evaluator's judgement.
    bool fromMaster2 = false;
    // Called after every batch with the totals so far. May be empty.
    std::function<void(const TrainingResult& sofar)> onBatch;
};

struct TrainingResult {
    WinNet net;
    int64_t games = 0;
    int64_t moves = 0;
    int64_t humanWins = 0; // games the side that sits at the bottom won
    int64_t unfinished = 0;
};

TrainingResult trainWinNet(const TrainingOptions& options);

// The generated source file that defines MASTER_WEIGHTS as `net`; `command` is quoted in its
// header comment.
std::string weightsSource(const WinNet& net, const std::string& command);

} // namespace vexlo
