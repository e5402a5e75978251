// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menu_shortcuts.h"

#include "core/menu.h"

namespace vexlo {

namespace {

struct Shortcut {
    int32_t id;
    QKeyCombination key;
};

// The same keys on every desktop, so the handbook can name them.
const Shortcut SHORTCUTS[] = {
    {ID_GAME_NEW, Qt::CTRL | Qt::Key_N},           {ID_GAME_HINT, Qt::CTRL | Qt::Key_H},
    {ID_GAME_UNDO, Qt::CTRL | Qt::Key_Z},          {ID_GAME_SAVE, Qt::CTRL | Qt::Key_S},
    {ID_GAME_OPEN, Qt::CTRL | Qt::Key_O},          {ID_GAME_EXIT, Qt::CTRL | Qt::Key_Q},
    {ID_HELP_FINDER, QKeyCombination(Qt::Key_F1)},
};

} // namespace

QKeySequence menuShortcut(int32_t id) {
    for (const Shortcut& shortcut : SHORTCUTS) {
        if (shortcut.id == id) {
            return QKeySequence(shortcut.key);
        }
    }
    return {};
}

} // namespace vexlo
