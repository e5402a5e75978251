// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/cell_words.h"

#include <algorithm>

#include "session/spoken_game.h"

namespace vexlo::web {

std::string cellWords(const GameState& state, int32_t lane, int32_t square) {
    lane = std::clamp(lane, 1, LANES);
    square = std::clamp(square, 1, SQUARES);
    if (state.boardShown == 0) {
        return "lane " + std::to_string(lane) + ", square " + std::to_string(square) +
               ": no game yet";
    }
    // The words the desktop's screen reader is given too.
    return cellText(state, lane, square);
}

std::string scoreWords(const GameRecord& record, const GameState& state) {
    if (state.boardShown == 0) {
        return "";
    }
    // The dice first, in the words of the desktop's panel: what the player has to move with.
    const std::array<Spoken, PANEL_VALUES> values = panelValues(record, state);
    const std::string dice = filledIn(values[0]) + ". " + filledIn(values[1]) + ". ";
    const auto both = [](const char* what, int32_t human, int32_t computer) {
        return std::string(what) + ": you " + std::to_string(human) + ", the computer " +
               std::to_string(computer) + ".";
    };
    return dice + both("Borne off", state.humanHome, state.computerHome) + " " +
           both("Squares to go", state.humanPips, state.computerPips) + " " +
           both("Jammers in front", state.humanJammersAhead, state.computerJammersAhead);
}

} // namespace vexlo::web
