// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/win_chance_training.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "ai/master_search.h"
#include "ai/opponent.h"
#include "ai/worker_threads.h"
#include "core/levels.h"
#include "core/split_mix.h"

namespace vexlo {

namespace {

// A game that has not ended after this many moves is judged by the race: the side with fewer
// squares still to go counts as the winner (a tie as half a win). Games against the greedy
// player end long before (about 80 moves), as do almost all of self-play's (about 95); the bound
// keeps a rare standoff from running on.
constexpr int32_t MAX_PLIES = 400;
constexpr float LEARNING_RATE = 0.0003f;
constexpr float SELF_PLAY_LEARNING_RATE = 0.0001f;
constexpr float LAMBDA = 0.7f;
constexpr float INITIAL_WEIGHT_RANGE = 0.1f;
// A difference of 20 in the evaluator's totals starts at about a 3 in 4 chance.
constexpr float PRIOR_INPUT_WEIGHT = 5.0f;
constexpr float RACE_PRIOR_OUTPUT = 4.4f;

// The dice and the starting weights.
class Random {
  public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t next() { return splitMix(state_ += SPLIT_MIX_STEP); }
    int32_t die() { return static_cast<int32_t>((next() >> 32) % DIE_FACES); }
    // Uniform in [-range, range].
    float symmetric(float range) {
        const float unit = static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24);
        return (2.0f * unit - 1.0f) * range;
    }

  private:
    uint64_t state_;
};

uint64_t gameSeed(uint64_t seed, int64_t game) {
    Random mix(seed ^ (static_cast<uint64_t>(game) * 0xd1b54a32d192ed03ull));
    return mix.next();
}

// dst += factor * src, weight by weight.
void addScaled(WinNet& dst, const WinNet& src, float factor) {
    for (size_t i = 0; i < dst.inputWeight.size(); ++i) {
        dst.inputWeight[i] += factor * src.inputWeight[i];
    }
    for (size_t i = 0; i < dst.hiddenBias.size(); ++i) {
        dst.hiddenBias[i] += factor * src.hiddenBias[i];
        dst.outputWeight[i] += factor * src.outputWeight[i];
    }
    dst.outputBias += factor * src.outputBias;
}

// Every weight times `factor`.
void scale(WinNet& net, float factor) {
    for (float& w : net.inputWeight) {
        w *= factor;
    }
    for (size_t i = 0; i < net.hiddenBias.size(); ++i) {
        net.hiddenBias[i] *= factor;
        net.outputWeight[i] *= factor;
    }
    net.outputBias *= factor;
}

// traces = lambda * traces + sign * (gradient of the network's output at the features).
void decayAndAddGradient(WinNet& traces, const WinNet& net, const WinFeatures& features,
                         const float* hidden, float output, float lambda, float sign) {
    const float dOut = sign * output * (1.0f - output);
    traces.outputBias = lambda * traces.outputBias + dOut;
    std::array<float, WIN_HIDDEN> dHidden{};
    for (int32_t h = 0; h < WIN_HIDDEN; ++h) {
        const size_t hs = static_cast<size_t>(h);
        const float a = hidden[h];
        traces.outputWeight[hs] = lambda * traces.outputWeight[hs] + dOut * a;
        dHidden[hs] = dOut * net.outputWeight[hs] * a * (1.0f - a);
        traces.hiddenBias[hs] = lambda * traces.hiddenBias[hs] + dHidden[hs];
    }
    for (float& trace : traces.inputWeight) {
        trace *= lambda;
    }
    for (int32_t i = 0; i < WIN_FEATURES; ++i) {
        const float value = features[static_cast<size_t>(i)];
        if (value == 0.0f) {
            continue;
        }
        float* row = traces.inputWeight.data() + static_cast<size_t>(i) * WIN_HIDDEN;
        for (int32_t h = 0; h < WIN_HIDDEN; ++h) {
            row[h] += dHidden[static_cast<size_t>(h)] * value;
        }
    }
}

struct GameOutcome {
    int64_t moves = 0;
    bool humanWon = false;
    bool finished = false;
};

int32_t squaresToGo(const Position& position, Side side) {
    const int32_t runner = runnerOf(side);
    int32_t pips = 0;
    forEachPlayableCell([&](int32_t lane, int32_t square) {
        if (position.board[lane][square] == runner) {
            pips += side == Side::Human ? PLAY_SQUARES + 1 - square : square;
        }
    });
    return pips;
}

// The greedy computer at Expert for the computer's side and the Hint adviser for the human's,
// with the searches' group of the state of their own. The values their searches carry from one
// move to the next start afresh with every game.
class GreedyPlayer {
  public:
    void newGame() {
        search_ = SearchState{};
        computerMoves_ = 0;
    }

    Move choose(const Position& position, int32_t die) {
        Position seen = position;
        seen.die = die;
        if (sideToMove(position) == Side::Computer) {
            seen.computerMoveCount = computerMoves_++;
            return opponent_.chooseComputerMove(seen, ID_LEVEL_EXPERT, search_);
        }
        return opponent_.adviseHumanMove(seen, search_);
    }

  private:
    Opponent opponent_;
    SearchState search_;
    int32_t computerMoves_ = 0;
};

// How one game learns.
struct GameLesson {
    float rate = 0.0f;
    bool boundIsHalf = false;
    // The network's corrections go here, the network staying as it is for the whole game; when
    // null they go straight into the network after every move.
    WinNet* delta = nullptr;
};

// One game of `net` against the greedy player, who takes the side drawn from the game's seed, as
// does the side that moves first. With `greedy` null the network plays both sides.
GameOutcome playTrainingGame(WinNet& net, uint64_t seed, const GameLesson& lesson,
                             GreedyPlayer* greedy, WinNet& traces) {
    Random random(seed);
    Position position = startingPosition((random.next() & 1u) != 0 ? Side::Human : Side::Computer);
    const Side greedySide = (random.next() & 1u) != 0 ? Side::Human : Side::Computer;
    if (greedy != nullptr) {
        greedy->newGame();
    }
    WinNet& learner = lesson.delta != nullptr ? *lesson.delta : net;
    if (lesson.delta != nullptr) {
        *lesson.delta = WinNet{};
    }
    const float learningRate = lesson.rate;
    traces = WinNet{};
    GameOutcome outcome;
    WinFeatures features;
    std::array<float, WIN_HIDDEN> hidden{};
    float previous = 0.0f; // the last estimate, as the chance that the human's side wins
    for (int32_t ply = 0; ply < MAX_PLIES; ++ply) {
        winFeatures(position, features);
        const float output = winChanceOf(net, features, hidden.data());
        const bool humanMoves = sideToMove(position) == Side::Human;
        const float humanChance = humanMoves ? output : 1.0f - output;
        if (ply > 0) {
            addScaled(learner, traces, learningRate * (humanChance - previous));
        }
        decayAndAddGradient(traces, net, features, hidden.data(), output, LAMBDA,
                            humanMoves ? 1.0f : -1.0f);
        previous = humanChance;
        const Side mover = sideToMove(position);
        const int32_t die = random.die();
        const Move move = greedy != nullptr && mover == greedySide
                              ? greedy->choose(position, die)
                              : greedyWinChanceMove(position, die, net).move;
        playMove(position, move);
        ++outcome.moves;
        if (hasWon(position, mover)) {
            const float result = mover == Side::Human ? 1.0f : 0.0f;
            addScaled(learner, traces, learningRate * (result - previous));
            outcome.humanWon = mover == Side::Human;
            outcome.finished = true;
            return outcome;
        }
    }
    const int32_t human = squaresToGo(position, Side::Human);
    const int32_t computer = squaresToGo(position, Side::Computer);
    const float raced = human < computer ? 1.0f : human > computer ? 0.0f : 0.5f;
    const float result = lesson.boundIsHalf ? 0.5f : raced;
    addScaled(learner, traces, learningRate * (result - previous));
    return outcome;
}

void tally(TrainingResult& result, const GameOutcome& outcome) {
    result.moves += outcome.moves;
    result.humanWins += outcome.humanWon ? 1 : 0;
    result.unfinished += outcome.finished ? 0 : 1;
    ++result.games;
}

// The first `hidden` units of `net` become those of `from`; the others keep their small random
// input weights but reach the output through a weight of zero, so the network starts judging
// exactly as `from` does and the new units grow from there.
void startFrom(const WinNet& from, int32_t hidden, WinNet& net) {
    for (int32_t i = 0; i < WIN_FEATURES; ++i) {
        for (int32_t h = 0; h < hidden; ++h) {
            const size_t at = static_cast<size_t>(i) * WIN_HIDDEN + static_cast<size_t>(h);
            net.inputWeight[at] = from.inputWeight[at];
        }
    }
    for (size_t h = 0; h < net.hiddenBias.size(); ++h) {
        const bool kept = h < static_cast<size_t>(hidden);
        net.hiddenBias[h] = kept ? from.hiddenBias[h] : net.hiddenBias[h];
        net.outputWeight[h] = kept ? from.outputWeight[h] : 0.0f;
    }
    net.outputBias = from.outputBias;
}

// Online learning: each learner plays its share of a round's games one after another on its own
// copy of the network, learning after every move; the round ends with the copies' mean.
template <class RateAt>
void trainOnline(const TrainingOptions& options, const RateAt& rateAt, TrainingResult& result) {
    const int32_t learners = std::max(1, options.learners);
    const int64_t round =
        learners == 1 ? std::max(1, options.roundGames) : std::max(learners, options.roundGames);
    const int32_t threads = std::max(1, std::min(options.threads, learners));
    std::vector<WinNet> copies(static_cast<size_t>(learners));
    std::vector<WinNet> traces(static_cast<size_t>(threads));
    std::vector<std::unique_ptr<GreedyPlayer>> greedy;
    for (int32_t t = 0; t < threads; ++t) {
        greedy.push_back(std::make_unique<GreedyPlayer>());
    }
    std::vector<std::vector<GameOutcome>> outcomes(static_cast<size_t>(learners));
    for (int64_t first = 0; first < options.games; first += round) {
        const int64_t games = std::min<int64_t>(round, options.games - first);
        std::atomic<int32_t> next{0};
        // Learner l plays games first + l, first + l + learners, ...
        const auto work = [&](int32_t worker) {
            for (int32_t l = next++; l < learners; l = next++) {
                const size_t at = static_cast<size_t>(l);
                WinNet& net = learners == 1 ? result.net : copies[at];
                if (learners > 1) {
                    net = result.net;
                }
                outcomes[at].clear();
                for (int64_t g = l; g < games; g += learners) {
                    const GameLesson lesson{rateAt(first + g), options.boundIsHalf, nullptr};
                    outcomes[at].push_back(playTrainingGame(
                        net, gameSeed(options.seed, first + g), lesson,
                        options.selfPlay ? nullptr : greedy[static_cast<size_t>(worker)].get(),
                        traces[static_cast<size_t>(worker)]));
                }
            }
        };
        runWorkers(threads, work);
        if (learners > 1) {
            result.net = copies[0];
            for (int32_t l = 1; l < learners; ++l) {
                addScaled(result.net, copies[static_cast<size_t>(l)], 1.0f);
            }
            scale(result.net, 1.0f / static_cast<float>(learners));
        }
        for (int64_t g = 0; g < games; ++g) {
            tally(result,
                  outcomes[static_cast<size_t>(g % learners)][static_cast<size_t>(g / learners)]);
        }
        if (options.onBatch) {
            options.onBatch(result);
        }
    }
}

} // namespace

TrainingResult trainWinNet(const TrainingOptions& options) {
    TrainingResult result;
    Random init(options.seed);
    for (float& w : result.net.inputWeight) {
        w = init.symmetric(INITIAL_WEIGHT_RANGE);
    }
    for (size_t h = 0; h < result.net.hiddenBias.size(); ++h) {
        result.net.hiddenBias[h] = init.symmetric(INITIAL_WEIGHT_RANGE);
        result.net.outputWeight[h] = init.symmetric(INITIAL_WEIGHT_RANGE);
    }
    // The first hidden unit starts as the greedy evaluator's judgement: the difference of
    // the two sides' totals. So the first games are played as the greedy levels play them,
    // runners move and games end, and learning refines that judgement instead of starting from
    // nothing (from random weights the sides shuffle jammers for thousands of moves and the
    // results that teach everything else hardly ever come).
    for (int32_t i = 0; i < WIN_FEATURES; ++i) {
        result.net.inputWeight[static_cast<size_t>(i) * WIN_HIDDEN] = 0.0f;
    }
    result.net.inputWeight[static_cast<size_t>(MOVER_BURDEN_FEATURE) * WIN_HIDDEN] =
        -PRIOR_INPUT_WEIGHT;
    result.net.inputWeight[static_cast<size_t>(OPPONENT_BURDEN_FEATURE) * WIN_HIDDEN] =
        PRIOR_INPUT_WEIGHT;
    result.net.hiddenBias[0] = 0.0f;
    result.net.outputWeight[0] = RACE_PRIOR_OUTPUT;
    result.net.outputBias = -RACE_PRIOR_OUTPUT / 2.0f;
    if (options.fromMaster2) {
        startFrom(MASTER_2_WEIGHTS, MASTER_2_HIDDEN, result.net);
    }
    const float full = options.rate > 0.0f ? options.rate
                       : options.selfPlay  ? SELF_PLAY_LEARNING_RATE
                                           : LEARNING_RATE;
    const auto rateAt = [&](int64_t game) {
        return options.decayGames > 0 ? full / (1.0f + static_cast<float>(game) /
                                                           static_cast<float>(options.decayGames))
                                      : full;
    };
    if (options.online) {
        trainOnline(options, rateAt, result);
        return result;
    }
    const int32_t batch = TRAINING_BATCH_GAMES;
    const int32_t threads = std::max(1, options.threads);
    std::vector<WinNet> deltas(static_cast<size_t>(batch));
    std::vector<WinNet> traces(static_cast<size_t>(threads));
    std::vector<std::unique_ptr<GreedyPlayer>> greedy;
    for (int32_t t = 0; t < threads; ++t) {
        greedy.push_back(std::make_unique<GreedyPlayer>());
    }
    std::vector<GameOutcome> outcomes(static_cast<size_t>(batch));
    for (int64_t first = 0; first < options.games; first += batch) {
        const int32_t count = static_cast<int32_t>(std::min<int64_t>(batch, options.games - first));
        std::atomic<int32_t> next{0};
        const float rate = rateAt(first);
        const auto work = [&](int32_t worker) {
            for (int32_t i = next++; i < count; i = next++) {
                const GameLesson lesson{rate, options.boundIsHalf, &deltas[static_cast<size_t>(i)]};
                outcomes[static_cast<size_t>(i)] = playTrainingGame(
                    result.net, gameSeed(options.seed, first + i), lesson,
                    options.selfPlay ? nullptr : greedy[static_cast<size_t>(worker)].get(),
                    traces[static_cast<size_t>(worker)]);
            }
        };
        runWorkers(std::min(threads, count), work);
        for (int32_t i = 0; i < count; ++i) {
            addScaled(result.net, deltas[static_cast<size_t>(i)], 1.0f);
            tally(result, outcomes[static_cast<size_t>(i)]);
        }
        if (options.onBatch) {
            options.onBatch(result);
        }
    }
    return result;
}

namespace {

std::string floatLiteral(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    if (text.find_first_of(".e") == std::string::npos) {
        text += ".0";
    }
    return text + "f";
}

void appendList(std::string& out, const float* values, size_t count) {
    out += "{{\n";
    for (size_t i = 0; i < count; ++i) {
        out += floatLiteral(values[i]);
        out += (i + 1) % 8 == 0 || i + 1 == count ? ",\n" : ", ";
    }
    out += "}}";
}

} // namespace

std::string weightsSource(const WinNet& net, const std::string& command) {
    const WinNetTable table = tableOfNet(net);
    std::string out = "// SPDX-License-Identifier: GPL-3.0-or-later\n"
                      "// The Master level's win-chance network, generated by\n//   " +
                      command +
                      "\n// Do not edit: train again instead.\n// clang-format off\n\n"
                      "#include \"ai/win_chance.h\"\n\nnamespace vexlo {\n\n"
                      "constexpr WinNetTable MASTER_WEIGHT_TABLE{\n{{\n";
    for (size_t i = 0; i < table.inputWeight.size(); ++i) {
        out += std::to_string(table.inputWeight[i]);
        out += (i + 1) % 16 == 0 || i + 1 == table.inputWeight.size() ? ",\n" : ", ";
    }
    out += "}},\n";
    appendList(out, table.inputStep.data(), table.inputStep.size());
    out += ",\n";
    appendList(out, table.hiddenBias.data(), table.hiddenBias.size());
    out += ",\n";
    appendList(out, table.outputWeight.data(), table.outputWeight.size());
    out += ",\n" + floatLiteral(table.outputBias) + "};\n\n} // namespace vexlo\n";
    return out;
}

} // namespace vexlo
