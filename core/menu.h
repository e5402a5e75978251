// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command ids of the menu bar and the menu's layout: three pull-downs, each a list of items
// in order, where an item with id 0 is a separator. Every frontend builds its menu from this.

#include <array>
#include <cstdint>
#include <span>

#include "core/game.h"
#include "core/levels.h"

namespace vexlo {

// The desktop's standard About and Help Topics commands keep their customary ids.
constexpr int32_t ID_APP_ABOUT = 57664;
constexpr int32_t ID_HELP_FINDER = 57667;

// A check item of the Level menu, off at first: the computer's turn runs its ticks at
// QUICK_TIMER_PERIOD_MS. Not a level: it changes only how fast the same turn is shown.
constexpr int32_t ID_QUICK = 40015;
// The review of the game on the board (or of the record opened): its moves judged by Master.
constexpr int32_t ID_GAME_REVIEW = 40016;

constexpr int32_t IDR_MAINFRAME = 101;
constexpr int32_t SEPARATOR = 0;

struct MenuItem {
    const char* text;
    int32_t id;
};

struct MenuDefinition {
    const char* title;
    std::span<const MenuItem> items;
};

inline constexpr std::array<MenuItem, 10> GAME_MENU_ITEMS{{
    {"&New Game", ID_GAME_NEW},
    {nullptr, SEPARATOR},
    {"&Hint", ID_GAME_HINT},
    {"&Undo", ID_GAME_UNDO},
    {nullptr, SEPARATOR},
    {"&Save Game...", ID_GAME_SAVE},
    {"&Open Game...", ID_GAME_OPEN},
    {"&Review Game", ID_GAME_REVIEW},
    {nullptr, SEPARATOR},
    {"E&xit", ID_GAME_EXIT},
}};

// The Level menu lists the table of levels in its order, with a separator where a level asks
// to be set apart.
constexpr size_t levelMenuSize() {
    size_t size = LEVELS.size();
    for (const LevelInfo& level : LEVELS) {
        size += level.separatorBefore ? 1 : 0;
    }
    return size;
}
constexpr std::array<MenuItem, levelMenuSize()> levelMenuItems() {
    std::array<MenuItem, levelMenuSize()> items{};
    size_t next = 0;
    for (const LevelInfo& level : LEVELS) {
        if (level.separatorBefore) {
            items[next++] = MenuItem{nullptr, SEPARATOR};
        }
        items[next++] = MenuItem{level.menuText, level.id};
    }
    return items;
}
inline constexpr std::array<MenuItem, levelMenuSize()> LEVEL_MENU_ITEMS = levelMenuItems();

// The Level pull-down: the levels, then the pace of the computer's turn set apart.
constexpr std::array<MenuItem, levelMenuSize() + 2> levelPullDownItems() {
    std::array<MenuItem, levelMenuSize() + 2> items{};
    size_t next = 0;
    for (const MenuItem& item : LEVEL_MENU_ITEMS) {
        items[next++] = item;
    }
    items[next++] = MenuItem{nullptr, SEPARATOR};
    items[next++] = MenuItem{"&Quick", ID_QUICK};
    return items;
}
inline constexpr std::array<MenuItem, levelMenuSize() + 2> LEVEL_PULL_DOWN_ITEMS =
    levelPullDownItems();

inline constexpr std::array<MenuItem, 3> HELP_MENU_ITEMS{{
    {"&Help Topics", ID_HELP_FINDER},
    {nullptr, SEPARATOR},
    {"&About Vexlo...", ID_APP_ABOUT},
}};

inline constexpr std::array<MenuDefinition, 3> MAIN_MENU{{
    {"&Game", GAME_MENU_ITEMS},
    {"&Level", LEVEL_PULL_DOWN_ITEMS},
    {"&Help", HELP_MENU_ITEMS},
}};

// Whether a menu item may be chosen at this moment, as far as the game decides: Hint and Undo
// follow the game's rules; every other item, the levels included, is enabled, also during the
// computer's turn. Save, Open and Review also depend on the session's boxes, so frontends ask
// Session::commandEnabled, which adds that.
inline bool menuCommandEnabled(const Game& game, int32_t id) {
    switch (id) {
    case ID_GAME_HINT:
        return game.hintEnabled();
    case ID_GAME_UNDO:
        return game.undoEnabled();
    default:
        return true;
    }
}

} // namespace vexlo
