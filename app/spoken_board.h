// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's words on the desktop: session/spoken_game.h's texts looked up in the player's
// language and filled in from the session's game. After each event it says the record's new
// lines on the board's status line and tells a listening screen reader which cells and values
// changed their names; a box's message is said there too, as it opens.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "app/board_words.h"
#include "session/session.h"
#include "session/spoken_game.h"

namespace vexlo {

class BoardView;

class SpokenBoard final : public BoardWords {
  public:
    SpokenBoard(const Session& session, BoardView& view);

    QString cellName(int32_t lane, int32_t square) const override;
    QString valueName(int32_t index) const override;
    int32_t value(int32_t index) const override;
    const QStringList& said() const override { return said_; }
    const QString& news() const override { return news_; }

    // After an event: says what the record gained since the last look, then tells a listening
    // reader every cell and value whose name changed.
    void update();
    // Says one text, its lines joined into one, and speaks it as the news; `announce` false
    // keeps it on the status line unspoken, for a text the reader speaks anyway (a box's, as the
    // box opens).
    void say(const QString& text, bool announce = true);

    // How many sentences the status line keeps, as the browser's live region does.
    static constexpr int32_t KEPT_SENTENCES = 6;

  private:
    const Session& session_;
    BoardView& view_;
    RecordFollower follower_;
    QStringList said_;
    QString news_;
    // The names last told, to tell only the ones that change.
    std::array<QString, CELL_COUNT> cells_;
    std::array<QString, PANEL_VALUES> values_;
    // Whether a reader listened at the last look, so the names above are what it was told.
    bool listened_ = false;
};

// A spoken text in the player's language, its numbers filled in.
QString spokenText(const Spoken& spoken);

} // namespace vexlo
