// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/review_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/game_state.h"
#include "ui/board_painter.h"
#include "ui/canvas.h"
#include "ui/panel_painter.h"
#include "ui/surface_presentation.h"

namespace vexlo {

namespace {

// Paints one move of a finished list as a picture: the board after it, lines of text, and a chart
// of the player's chance over all the moves. paintReview blackens the picture through
// paintBoardOf, so that step comes before the text and the chart. reviewLines builds the text as
// coloured pieces, which paintReview places by pixel and reviewWords turns into sentences, so both
// say the same. The chart and its hit test share reviewChartColumnLeft, which keeps a click on the
// column that was drawn there.
constexpr Pixel TEXT_WHITE = rgb(239, 239, 231);
constexpr Pixel TEXT_GREY = rgb(165, 165, 165);
constexpr Pixel CHART_BACK = rgb(40, 40, 44);
constexpr Pixel CHART_CURRENT = rgb(90, 90, 100);
constexpr Pixel CHART_HALF = rgb(128, 128, 128);
// The colours of the two sides' runners: the player's red, the computer's blue.
constexpr Pixel PLAYER_COLOUR = rgb(248, 28, 28);
constexpr Pixel COMPUTER_COLOUR = rgb(45, 45, 216);
// good, inaccuracy, mistake, blunder
constexpr std::array<Pixel, 4> CLASS_COLOURS{rgb(165, 165, 165), rgb(255, 220, 0), rgb(255, 140, 0),
                                             rgb(255, 24, 24)};

// Tops of the two move lines, which start below the 411 rows of the board picture.
constexpr int32_t LINE_Y[] = {426, 442};
constexpr int32_t CHART_TITLE_Y = 461;
constexpr int32_t SUMMARY_Y[] = {579, 595};
constexpr int32_t TEXT_LEFT = 10;

// Right and bottom are exclusive. The block is clipped to the picture because setPixel is
// unchecked, and a reversed or empty block paints nothing.
void fill(Bitmap& picture, int32_t left, int32_t top, int32_t right, int32_t bottom, Pixel colour) {
    for (int32_t y = std::max(top, 0); y < std::min(bottom, picture.height()); ++y) {
        for (int32_t x = std::max(left, 0); x < std::min(right, picture.width()); ++x) {
            picture.setPixel(x, y, colour);
        }
    }
}

// The format must take exactly one double. Text longer than 31 characters is cut to fit the
// buffer.
std::string number(const char* format, float value) {
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    return text;
}

// Points of chance with one decimal: 0.123 is "12.3".
std::string points(float chance) {
    return number("%.1f", chance * 100.0f);
}
// The sign is written for gains too: 0.05 is "+5.0" and -0.123 is "-12.3".
std::string signedPoints(float chance) {
    return number("%+.1f", chance * 100.0f);
}

// Chance 1 gives bars.top and chance 0 gives bars.bottom, which is one row past the last. With top
// 100 and bottom 200, a chance of 0.25 gives 200 - 25 = 175.
int32_t chanceY(const Rect& bars, float chance) {
    const float clamped = std::clamp(chance, 0.0f, 1.0f);
    return bars.bottom -
           static_cast<int32_t>(std::lround(clamped * static_cast<float>(bars.height())));
}

// The canvas has no listener, so its change reports go nowhere. Blackening comes first and wipes
// the text and chart of the move shown before, which matters because paintReview reuses a picture
// of the right size.
void paintBoardOf(Bitmap& picture, const Artwork& artwork, const ReviewMove& move) {
    const GameState state = reviewBoardState(move);
    Canvas canvas(artwork, picture);
    canvas.black(0, 0, REVIEW_WIDTH, REVIEW_HEIGHT);
    paintBoard(canvas, state, state.board);
    paintComputerHome(canvas, state);
    paintHumanHome(canvas, state);
    if (!move.showBest) {
        return;
    }
    // As Hint marks a move: a jammer's origin and destination, a runner alone.
    paintHintMark(canvas, move.best.fromLane, move.best.fromSquare);
    // The cell is read from the position after the move played, so the origin of the best move may
    // already be empty. An empty origin counts as a runner's, as does bearing off, and then only
    // the origin is marked.
    const int32_t code = move.after.board[move.best.fromLane][move.best.fromSquare];
    const bool runner =
        move.best.toSquare == HUMAN_BEAR_OFF_SQUARE || code == HUMAN_RUNNER || code == EMPTY;
    if (!runner) {
        paintHintMark(canvas, move.best.toLane, move.best.toSquare);
    }
}

// The chart's scale, right-aligned in the margin on its left: 100 % level with its top, 50 % with
// its middle line, 0 % with its bottom, each with a tick mark.
void paintScale(Bitmap& picture, const Font& font, const ReviewTexts& texts) {
    // The digits stand between rows 2 and 11 of a line of text: its top is moved up by the
    // digits' middle to centre them on a height, and kept inside the chart at its two ends.
    constexpr int32_t DIGITS_TOP = 2;
    // The digits cover rows 2 to 10 of the text line. Subtracting 2 puts their first row on the
    // chart's top row, subtracting 11 puts their last on its bottom row, and subtracting 6 centres
    // them on the 50 % line.
    constexpr int32_t DIGITS_MIDDLE = 6;
    constexpr int32_t DIGITS_BOTTOM = 11;
    constexpr int32_t TICK = 3;
    const struct {
        int32_t percent;
        int32_t top;
    } marks[] = {{100, REVIEW_CHART.top - DIGITS_TOP},
                 {50, chanceY(REVIEW_CHART, 0.5f) - DIGITS_MIDDLE},
                 {0, REVIEW_CHART.bottom - DIGITS_BOTTOM}};
    for (const auto& mark : marks) {
        const std::string value[] = {std::to_string(mark.percent)};
        const std::string text = fillText(texts.percent, value);
        // The text ends two pixels before the tick mark, and its width is subtracted below to
        // align it on the right.
        const int32_t right = REVIEW_CHART.left - TICK - 2;
        drawText(picture, font, right - textWidth(font, text), mark.top, text, TEXT_GREY);
        // For 0 % chanceY gives the exclusive bottom, so the tick is pulled up onto the chart's
        // last row.
        const int32_t y =
            std::min(chanceY(REVIEW_CHART, mark.percent / 100.0f), REVIEW_CHART.bottom - 1);
        fill(picture, REVIEW_CHART.left - TICK, y, REVIEW_CHART.left, y + 1, TEXT_GREY);
    }
}

void paintChart(Bitmap& picture, const Font& font, std::span<const ReviewMove> moves,
                int32_t current, const ReviewTexts& texts) {
    drawText(picture, font, TEXT_LEFT, CHART_TITLE_Y, texts.chartTitle, TEXT_GREY);
    paintReviewChart(picture, moves, current, REVIEW_CHART_FRAME);
    paintScale(picture, font, texts);
}

} // namespace

// Only the Position part comes from the move; the rest of the state keeps its defaults except for
// the fields set here. The turn is that of the side that moved, so paintBoard shows the die it
// moved with.
GameState reviewBoardState(const ReviewMove& move) {
    GameState state;
    static_cast<Position&>(state) = move.after;
    state.turn = turnOf(move.side);
    state.die = move.die;
    state.gameActive = 1;
    state.boardShown = 1;
    return state;
}

void paintReview(Bitmap& picture, const Artwork& artwork, const Font& font,
                 std::span<const ReviewMove> moves, int32_t current, const ReviewSummary& summary,
                 const ReviewTexts& texts) {
    // A picture of another size is replaced by a new one, so pointers to its old pixels do not
    // survive this call.
    if (picture.width() != REVIEW_WIDTH || picture.height() != REVIEW_HEIGHT) {
        picture = Bitmap(REVIEW_WIDTH, REVIEW_HEIGHT, BLACK);
    }
    // With no moves the picture is plain black, and the clamp below, which needs an upper bound of
    // at least 0, is not reached.
    if (moves.empty()) {
        fill(picture, 0, 0, REVIEW_WIDTH, REVIEW_HEIGHT, BLACK);
        return;
    }
    current = std::clamp(current, 0, static_cast<int32_t>(moves.size()) - 1);
    const ReviewMove& move = moves[static_cast<size_t>(current)];
    paintBoardOf(picture, artwork, move);

    for (const ReviewLine& line : reviewLines(moves, current, summary, texts)) {
        int32_t x = TEXT_LEFT;
        // Each piece starts where drawText ended the last one plus its gap, but not left of
        // atLeast. With gap 24 and atLeast 330, a piece after text ending at 200 starts at 330,
        // and after text ending at 320 it starts at 344.
        for (const ReviewPiece& piece : line.pieces) {
            x = drawText(picture, font, std::max(x + piece.gap, piece.atLeast), line.y, piece.text,
                         piece.colour);
        }
    }
    paintChart(picture, font, moves, current, texts);
}

std::vector<ReviewLine> reviewLines(std::span<const ReviewMove> moves, int32_t current,
                                    const ReviewSummary& summary, const ReviewTexts& texts) {
    if (moves.empty()) {
        return {};
    }
    // Clamped here as well as in paintReview, because reviewWords passes its index straight on.
    current = std::clamp(current, 0, static_cast<int32_t>(moves.size()) - 1);
    const ReviewMove& move = moves[static_cast<size_t>(current)];
    std::vector<ReviewLine> lines(4);

    // The move: who, with which die, and how good it was.
    std::vector<ReviewPiece>& first = lines[0].pieces;
    lines[0].y = LINE_Y[0];
    // Moves and dice are counted from 0 in the data and from 1 in the text: index 0 of 40 moves
    // reads 1 and 40, and die 5 reads 6.
    const std::string count[] = {std::to_string(current + 1), std::to_string(moves.size())};
    const std::string die[] = {std::to_string(move.die + 1)};
    first.push_back({fillText(texts.moveOf, count), TEXT_WHITE});
    // The last field is what reviewWords says in place of the text, here with one space where the
    // picture has two.
    first.push_back({":  ", TEXT_WHITE, 0, 0, ": "});
    first.push_back(
        {fillText(move.side == Side::Human ? texts.playerMoved : texts.computerMoved, die),
         move.side == Side::Human ? PLAYER_COLOUR : COMPUTER_COLOUR});
    if (move.passed) {
        first.push_back({", " + texts.passed, TEXT_WHITE});
    }
    if (move.side == Side::Human) {
        // Same order as CLASS_COLOURS, since one class number indexes both. Only the player's
        // moves are graded; a class outside 0 to 3 is clamped to the nearest.
        const std::string* names[] = {&texts.good, &texts.inaccuracy, &texts.mistake,
                                      &texts.blunder};
        const auto moveClass = static_cast<size_t>(std::clamp(move.moveClass, 0, 3));
        first.push_back({"  -  ", TEXT_WHITE, 0, 0, ", "});
        first.push_back({*names[moveClass], CLASS_COLOURS[moveClass]});
        // A smaller loss would print as "0.0" and is left out: 0.0004 is 0.04 points, while 0.0006
        // rounds to "0.1".
        if (move.loss > 0.0005f) {
            const std::string lost[] = {points(move.loss)};
            first.push_back({" (" + fillText(texts.lost, lost) + ")", TEXT_WHITE});
        }
    }
    lines[1].y = LINE_Y[1];
    // A whole percentage: 0.634 is shown as "63".
    const std::string chance[] = {number("%.0f", move.playerChance * 100.0f)};
    lines[1].pieces.push_back({fillText(texts.chance, chance), TEXT_WHITE});
    // The gap of 12 sets this piece apart in the picture and also makes it a sentence of its own
    // in reviewWords.
    if (move.showBest) {
        lines[1].pieces.push_back({texts.bestMarked, TEXT_WHITE, 12});
    }

    lines[2].y = SUMMARY_Y[0];
    const std::string accuracy[] = {points(summary.averageLoss)};
    lines[2].pieces.push_back({fillText(texts.accuracy, accuracy), TEXT_WHITE});
    lines[3].y = SUMMARY_Y[1];
    // Class 0, the good moves, is not listed.
    const std::string counts[] = {std::to_string(summary.classes[1]),
                                  std::to_string(summary.classes[2]),
                                  std::to_string(summary.classes[3])};
    const std::string luck[] = {signedPoints(summary.playerLuck),
                                signedPoints(summary.computerLuck)};
    lines[3].pieces.push_back({fillText(texts.counts, counts), TEXT_WHITE});
    // The minimum x of 330 keeps the luck text in one place as the counts before it change length.
    lines[3].pieces.push_back({fillText(texts.luck, luck), TEXT_WHITE, 24, 330});
    return lines;
}

namespace {

// A sentence ends with its stop; the picture's lines have none.
void endSentence(std::string& words) {
    // Empty words stay empty, and a text that brings its own stop does not get a second one.
    if (!words.empty() && words.back() != '.' && words.back() != '!' && words.back() != '?') {
        words += '.';
    }
}

// A text's wide gaps (two spaces or more), which set its items apart in the picture, read as
// commas.
std::string commaSpaced(const std::string& text) {
    std::string words;
    // Each pass takes a whole run of spaces or one other character, so i moves on every time.
    for (size_t i = 0; i < text.size();) {
        size_t end = i;
        while (end < text.size() && text[end] == ' ') {
            ++end;
        }
        // Only a gap between two items becomes a comma: "a   b  c" gives "a, b, c". Spaces at the
        // start or end are copied as they are, since there is nothing on one side to separate.
        if (end - i >= 2 && i > 0 && end < text.size()) {
            words += ", ";
        } else if (end > i) {
            words.append(text, i, end - i);
        } else {
            words += text[end++];
        }
        i = end;
    }
    return words;
}

} // namespace

// One line of words for each line of the picture, each closed by a stop and a newline. With no
// moves the result is empty.
std::string reviewWords(std::span<const ReviewMove> moves, int32_t current,
                        const ReviewSummary& summary, const ReviewTexts& texts) {
    std::string words;
    for (const ReviewLine& line : reviewLines(moves, current, summary, texts)) {
        std::string said;
        for (const ReviewPiece& piece : line.pieces) {
            // A run set apart from the one before it is a sentence of its own.
            if (piece.gap > 0 && !said.empty()) {
                endSentence(said);
                said += ' ';
            }
            // A piece's own spoken form wins over its text, so separators drawn with wide spaces
            // or a dash are read as plain punctuation.
            said += piece.said != nullptr ? std::string(piece.said) : commaSpaced(piece.text);
        }
        endSentence(said);
        words += said + '\n';
    }
    return words;
}

// The height is tested here because reviewChartMoveAt looks at x alone.
int32_t reviewMoveAt(int32_t x, int32_t y, int32_t moveCount) {
    if (!REVIEW_CHART.contains(x, y)) {
        return -1;
    }
    return reviewChartMoveAt(REVIEW_CHART, x, moveCount);
}

// Column i of n across the chart: [left, right).
int32_t reviewChartColumnLeft(const Rect& bars, int32_t move, int32_t moveCount) {
    // moveCount must not be 0. Multiplying before dividing spreads the leftover pixels: 3 moves
    // over 100 pixels start at 0, 33 and 66. Passing move = moveCount gives bars.right, so the
    // columns fill the chart without holes. The product is 64-bit so that it cannot overflow.
    return bars.left + static_cast<int32_t>(int64_t{bars.width()} * move / moveCount);
}

int32_t reviewChartMoveAt(const Rect& bars, int32_t x, int32_t moveCount) {
    if (moveCount <= 0 || bars.width() <= 0 || x < bars.left || x >= bars.right) {
        return -1;
    }
    // A first estimate by proportion, which can fall one or more columns short because the lefts
    // are rounded down.
    const int64_t column = int64_t{x - bars.left} * moveCount / bars.width();
    // The columns' lefts round down, so the column found may start just past x: step back to it.
    int32_t i = static_cast<int32_t>(std::min<int64_t>(column, moveCount - 1));
    while (i > 0 && reviewChartColumnLeft(bars, i, moveCount) > x) {
        --i;
    }
    // With 3 moves over 100 pixels, x = 33 gives 99 / 100 = 0, yet column 1 starts at 33, so i
    // moves on to 1. When several columns share a left, the last of them is chosen, which is also
    // the one painted last.
    while (i + 1 < moveCount && reviewChartColumnLeft(bars, i + 1, moveCount) <= x) {
        ++i;
    }
    return i;
}

// Only the bars' area gets a background here; the marks below it are added to what the picture
// already holds, so the caller clears that strip before painting another move.
void paintReviewChart(Bitmap& picture, std::span<const ReviewMove> moves, int32_t current,
                      const ReviewChartFrame& frame) {
    const Rect& bars = frame.bars;
    fill(picture, bars.left, bars.top, bars.right, bars.bottom, CHART_BACK);
    const auto n = static_cast<int32_t>(moves.size());
    if (n == 0) {
        return;
    }
    current = std::clamp(current, 0, n - 1);
    // Painted before the bars so that the current move's bar stays visible on the highlight, which
    // spans the full column including its gap.
    fill(picture, reviewChartColumnLeft(bars, current, n), bars.top,
         reviewChartColumnLeft(bars, current + 1, n), bars.bottom, CHART_CURRENT);
    const int32_t half = chanceY(bars, 0.5f);
    const int32_t markTop = bars.bottom + frame.markGap;
    // A gap between columns wide enough to have one.
    const bool gaps = n <= frame.mostWithGaps;
    for (int32_t i = 0; i < n; ++i) {
        const ReviewMove& move = moves[static_cast<size_t>(i)];
        const int32_t left = reviewChartColumnLeft(bars, i, n);
        // At least one pixel wide, even when there are more moves than pixels and neighbouring
        // columns share a left.
        const int32_t right =
            std::max(left + 1, reviewChartColumnLeft(bars, i + 1, n) - (gaps ? 1 : 0));
        const int32_t y = chanceY(bars, move.playerChance);
        const Pixel colour = move.side == Side::Human ? PLAYER_COLOUR : COMPUTER_COLOUR;
        // The bar runs from the middle line up for a chance above one half and down for one below
        // it. The added row includes the middle line, so an even chance still shows one row. The
        // colour tells who moved, not who is ahead.
        fill(picture, left, std::min(y, half), right, std::max(y, half) + 1, colour);
        // Good moves and the computer's moves get no mark.
        if (move.side == Side::Human && move.moveClass > 0) {
            fill(picture, left, markTop, right, markTop + frame.markHeight,
                 CLASS_COLOURS[static_cast<size_t>(std::clamp(move.moveClass, 0, 3))]);
        }
    }
    // The 50 % line is dotted on every second pixel and drawn last so that it shows over the bars.
    // setPixel does not clip as fill does, so the bars must lie inside the picture.
    for (int32_t x = bars.left; x < bars.right; x += 2) {
        picture.setPixel(x, half, CHART_HALF);
    }
}

} // namespace vexlo
