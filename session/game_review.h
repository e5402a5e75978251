// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The review of a game: every move of its analysis as the review shows it (the board after it,
// the player's win chance, the class of a player's move and Master's move where the player's
// differs), the summary of the game, and which move is shown, stepped through as the player
// asks.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/record.h"
#include "session/game_analysis.h"
#include "session/spoken_game.h"
#include "ui/review_painter.h"

namespace vexlo {

enum class ReviewStep : int32_t { First = 0, Previous, Next, Last };

class GameReview {
  public:
    GameReview() = default;
    // Shows the first move.
    explicit GameReview(const GameAnalysis& analysis);

    int32_t moveCount() const { return static_cast<int32_t>(moves_.size()); }
    // The move shown, 0..moveCount() - 1.
    int32_t current() const { return current_; }
    std::span<const ReviewMove> moves() const { return moves_; }
    const ReviewSummary& summary() const { return summary_; }
    // The move shown in words for a screen reader: the move played, and Master's where the
    // player moved otherwise (silent where not).
    const Spoken& playedWords() const { return said_[static_cast<size_t>(current_)][0]; }
    const Spoken& mastersWords() const { return said_[static_cast<size_t>(current_)][1]; }
    // Said where the player's move was the one Hint would have marked (silent where not).
    const Spoken& hintWords() const { return said_[static_cast<size_t>(current_)][2]; }
    // Those of the three that are said, in that order: the words every frontend shows and speaks
    // after the move's line.
    std::vector<Spoken> moveInWords() const;

    // Each returns whether the move shown changed; a step past either end stays there.
    bool step(ReviewStep step);
    bool goTo(int32_t index);

  private:
    std::vector<ReviewMove> moves_;
    std::vector<std::array<Spoken, 3>> said_;
    ReviewSummary summary_;
    int32_t current_ = 0;
};

// The review of a record, or false with `error` as its replay refuses it.
bool reviewRecord(const GameRecord& record, GameReview& out, std::string& error);

} // namespace vexlo
