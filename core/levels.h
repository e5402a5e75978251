#pragma once
// The one table of the computer's levels: the command id the Level menu sends and the window
// stores, the menu text, the name the engine takes, and the level schedule. A level is added
// here and nowhere else.

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/presentation.h"

namespace vexlo {

// The schedule runs in cycles of this many computer moves.
constexpr int32_t LEVEL_CYCLE_LENGTH = 6;

struct LevelInfo {
    int32_t id;            // the Level menu's command id, held as the level setting
    const char* menuText;  // the menu item, with its access key
    std::string_view name; // the engine's name for it
    // The schedule: a computer move is weak when the place in the six-move cycle is above this
    // (0: every move is weak; 6: none is). The first move of a game is never weak.
    int32_t weakAbove;
};

inline constexpr std::array<LevelInfo, 4> LEVELS{{
    {ID_LEVEL_BEGINNER, "&Beginner", "beginner", 0},
    {ID_LEVEL_INTERMEDIATE, "&Intermediate", "intermediate", 2},
    {ID_LEVEL_ADVANCED, "&Advanced", "advanced", 4},
    {ID_LEVEL_EXPERT, "&Expert", "expert", 6},
}};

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

} // namespace vexlo
