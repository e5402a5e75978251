// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the board says to a screen reader, in the player's language: each cell's name, the
// panel's labelled values and the sentences said so far. The board's accessibility reads them
// from here, so the view itself knows nothing of the game.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace vexlo {

class BoardWords {
  public:
    virtual ~BoardWords() = default;
    // "lane 3, square 5: your runner"; lanes 1..8, squares 1..10.
    virtual QString cellName(int32_t lane, int32_t square) const = 0;
    // The panel's values (session/spoken_game.h, PANEL_VALUES of them): a label with its value,
    // and the value's number.
    virtual QString valueName(int32_t index) const = 0;
    virtual int32_t value(int32_t index) const = 0;
    // The last sentences said, oldest first.
    virtual const QStringList& said() const = 0;
    // The news last spoken: the sentences one event brought, in one.
    virtual const QString& news() const = 0;
};

} // namespace vexlo
