// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one table of the computer's levels: the command id the Level menu sends and the window
// stores, the menu text, the name the engine takes, and the level schedule. A level is added
// here and nowhere else.

#include <array>
#include <cstdint>
#include <string_view>

namespace vexlo {

// Level commands; the level is held as the id of its menu item.
constexpr int32_t ID_LEVEL_BEGINNER = 40005;
constexpr int32_t ID_LEVEL_INTERMEDIATE = 40007;
constexpr int32_t ID_LEVEL_ADVANCED = 40009;
constexpr int32_t ID_LEVEL_EXPERT = 40011;
// The Master level lies outside the range of the game's own commands.
constexpr int32_t ID_LEVEL_MASTER = 40021;

// The schedule runs in cycles of this many computer moves.
constexpr int32_t LEVEL_CYCLE_LENGTH = 6;

struct LevelInfo {
    int32_t id;            // the Level menu's command id, held as the level setting
    const char* menuText;  // the menu item, with its access key
    std::string_view name; // the engine's name for it
    // The schedule: a computer move is weak when the place in the six-move cycle is above this
    // (0: every move is weak; 6: none is). The first move of a game is never weak.
    int32_t weakAbove;
    // The Level menu sets this level apart from the ones above it.
    bool separatorBefore = false;
    // Chosen by the look-ahead over the dice with the learnt win chance instead of the greedy
    // evaluator and its schedule; the bench signature covers only the greedy levels.
    bool looksAhead = false;
};

inline constexpr auto LEVELS = std::to_array<LevelInfo>({
    {ID_LEVEL_BEGINNER, "&Beginner", "beginner", 0},
    {ID_LEVEL_INTERMEDIATE, "&Intermediate", "intermediate", 2},
    {ID_LEVEL_ADVANCED, "&Advanced", "advanced", 4},
    {ID_LEVEL_EXPERT, "&Expert", "expert", 6},
    {ID_LEVEL_MASTER, "&Master", "master", LEVEL_CYCLE_LENGTH, true, true},
});

// The table entry of a level id, or nullptr for an id that names no level.
constexpr const LevelInfo* levelInfo(int32_t id) {
    for (const LevelInfo& level : LEVELS) {
        if (level.id == id) {
            return &level;
        }
    }
    return nullptr;
}

constexpr bool isLevelCommand(int32_t id) {
    return levelInfo(id) != nullptr;
}

// The engine name of a level id ("advanced"), or "" for an id that names no level.
constexpr std::string_view levelNameOf(int32_t id) {
    const LevelInfo* info = levelInfo(id);
    return info != nullptr ? info->name : std::string_view{};
}

// The level id of an engine name, or 0 for a name that names no level.
constexpr int32_t levelIdOf(std::string_view name) {
    for (const LevelInfo& level : LEVELS) {
        if (level.name == name) {
            return level.id;
        }
    }
    return 0;
}

constexpr bool isLookAheadLevel(int32_t id) {
    const LevelInfo* info = levelInfo(id);
    return info != nullptr && info->looksAhead;
}

} // namespace vexlo
