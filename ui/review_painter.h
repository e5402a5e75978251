// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of a game's review, at one fixed size: the board after the current move (with
// Master's move in the hint marks where the player chose another), a line on that move, the
// chart of the player's win chance after every move with the current move marked, and the
// summary of the game. The texts come translated from the host; numbers are put into them here.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/position.h"
#include "ui/artwork.h"
#include "ui/bitmap.h"
#include "ui/text_painter.h"

namespace vexlo {

constexpr int32_t REVIEW_WIDTH = 630;
constexpr int32_t REVIEW_HEIGHT = 612;
// The chart: one column per move, the player's chance as the height of its bar, with its scale
// (0, 50 and 100 %) in the margin on its left.
constexpr Rect REVIEW_CHART{42, 477, 620, 569};

// One move as the review shows it.
struct ReviewMove {
    Position after;          // the board as the move left it, before the other side's turn
    Side side = Side::Human; // who moved
    int32_t die = 0;         // its die, 0..5
    bool passed = false;
    Move best{};               // Master's move for the die
    bool showBest = false;     // a player's move other than Master's: `best` is marked
    float playerChance = 0.0f; // the player's win chance after the move, 0..1
    float loss = 0.0f;         // what a player's move lost against Master's, 0..1
    int32_t moveClass = 0;     // 0 good, 1 inaccuracy, 2 mistake, 3 blunder (a player's move)
};

struct ReviewSummary {
    float averageLoss = 0.0f;         // the player's, 0..1
    std::array<int32_t, 4> classes{}; // the player's moves by class
    float playerLuck = 0.0f;          // each side's luck summed, in chance (0..1 a move)
    float computerLuck = 0.0f;
};

// The words of the picture; %1, %2, %3 are filled in. English unless the host translates them.
struct ReviewTexts {
    std::string moveOf = "Move %1 of %2";
    std::string playerMoved = "You, die %1";
    std::string computerMoved = "Computer, die %1";
    std::string passed = "no move";
    std::string good = "good move";
    std::string inaccuracy = "inaccuracy";
    std::string mistake = "mistake";
    std::string blunder = "blunder";
    std::string lost = "%1 points lost";
    std::string bestMarked = "Master's move is marked on the board.";
    std::string chance = "Your win chance: %1%";
    std::string chartTitle = "Your win chance after each move";
    std::string percent = "%1%"; // the chart's scale
    std::string accuracy = "Your accuracy: %1 points lost a move on average";
    std::string counts = "Inaccuracies: %1   Mistakes: %2   Blunders: %3";
    std::string luck = "Luck of the dice: you %1, the computer %2";
};

// Every text of the review, for a host that translates them one by one.
constexpr size_t REVIEW_TEXT_COUNT = 16;
inline std::array<std::string*, REVIEW_TEXT_COUNT> reviewTextFields(ReviewTexts& t) {
    return {&t.moveOf,  &t.playerMoved, &t.computerMoved, &t.passed,     &t.good,   &t.inaccuracy,
            &t.mistake, &t.blunder,     &t.lost,          &t.bestMarked, &t.chance, &t.chartTitle,
            &t.percent, &t.accuracy,    &t.counts,        &t.luck};
}

// The game's state the review's board is painted from: the position the move left, with the
// mover's turn and die, as a game on the board.
GameState reviewBoardState(const ReviewMove& move);

// A run of the review's text in one colour, `gap` pixels after the run before it and starting
// no further left than `atLeast`; `said`, where set, is how a separator reads in the words.
struct ReviewPiece {
    std::string text;
    Pixel colour = 0;
    int32_t gap = 0;
    int32_t atLeast = 0;
    const char* said = nullptr;
};
struct ReviewLine {
    int32_t y = 0;
    std::vector<ReviewPiece> pieces;
};

// The lines of text the picture shows for move `current`: the move, the chance after it, and
// the summary (the chart's title aside).
std::vector<ReviewLine> reviewLines(std::span<const ReviewMove> moves, int32_t current,
                                    const ReviewSummary& summary, const ReviewTexts& texts);
// The same words as plain text, a line each, for those who cannot see the picture: as sentences,
// where the picture sets its items apart by room ("Move 3 of 9: You, die 4, good move.").
std::string reviewWords(std::span<const ReviewMove> moves, int32_t current,
                        const ReviewSummary& summary, const ReviewTexts& texts);

// Paints the review with move `current` of `moves` (not empty) into `picture`, which is made
// REVIEW_WIDTH x REVIEW_HEIGHT.
void paintReview(Bitmap& picture, const Artwork& artwork, const Font& font,
                 std::span<const ReviewMove> moves, int32_t current, const ReviewSummary& summary,
                 const ReviewTexts& texts);

// The move whose chart column holds the picture point (x, y), or -1 outside the chart.
int32_t reviewMoveAt(int32_t x, int32_t y, int32_t moveCount);

// The chart alone, for a host that lays the review out for a screen of its own size: the bars
// in `bars`, the marks of the player's weaker moves `markGap` pixels below them and
// `markHeight` high, and a gap between the columns while there are no more than `mostWithGaps`.
// The picture's own chart is REVIEW_CHART_FRAME.
struct ReviewChartFrame {
    Rect bars;
    int32_t markGap = 2;
    int32_t markHeight = 4;
    int32_t mostWithGaps = 120;
};
constexpr ReviewChartFrame REVIEW_CHART_FRAME{REVIEW_CHART, 2, 4, 120};
void paintReviewChart(Bitmap& picture, std::span<const ReviewMove> moves, int32_t current,
                      const ReviewChartFrame& frame);
// The move whose column of a chart with `bars` holds x (at any height), or -1 outside it; and
// where column `move` of such a chart starts.
int32_t reviewChartMoveAt(const Rect& bars, int32_t x, int32_t moveCount);
int32_t reviewChartColumnLeft(const Rect& bars, int32_t move, int32_t moveCount);

} // namespace vexlo
