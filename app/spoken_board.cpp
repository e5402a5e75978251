// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/spoken_board.h"

#include <QAccessible>

#include "app/board_accessible.h"
#include "app/board_view.h"
#include "app/translations.h"

namespace vexlo {

// Puts the session's record and board into sentences in the player's language and passes them to
// the view's accessibility code through the tell functions. After an event, update runs the
// record's new lines through spokenText and say onto the status line and sends them once more,
// joined, as the news; it then compares the name of each cell and panel value with the one last
// noted. The stored text always changes before the matching tell call, so a reader that asks back
// gets the new words. Here %1 to %4 are filled by plain replacement, so a translation may use them
// in any order or leave one out.
QString spokenText(const Spoken& spoken) {
    if (spoken.silent()) {
        return {};
    }
    QString text = uiText(spoken.text);
    for (int32_t n = 0; n < 4; ++n) {
        text.replace(QLatin1Char('%') + QString::number(n + 1),
                     QString::number(spoken.args[size_t(n)]));
    }
    return text;
}

// Both are held by reference, so the session and the view must outlive this object.
SpokenBoard::SpokenBoard(const Session& session, BoardView& view)
    : session_(session), view_(view) {}

// Marks wrap the words built so far: "your runner" with the mark "%1, can move to square %2" and
// landing 5 becomes "your runner, can move to square 5", which a further mark would wrap again. An
// empty mark slot is skipped and does not end the loop.
QString SpokenBoard::cellName(int32_t lane, int32_t square) const {
    const CellContent content = cellContent(session_.game().state, lane, square);
    QString words = uiText(content.words);
    for (const char* mark : content.marks) {
        if (mark != nullptr) {
            words = uiText(mark)
                        .replace(QLatin1String("%1"), words)
                        .replace(QLatin1String("%2"), QString::number(content.landing));
        }
    }
    // arg fills the lowest-numbered placeholder still left, so lane, square and words must be
    // given in this order. The words go in last, so nothing in them is taken for a placeholder of
    // the lane or the square.
    return uiText(CELL_NAME).arg(lane).arg(square).arg(words);
}

// The index is not checked: it must lie in 0 to PANEL_VALUES - 1, and it counts in the order of
// panelValues.
QString SpokenBoard::valueName(int32_t index) const {
    const Game& game = session_.game();
    return spokenText(panelValues(game.record, game.state)[size_t(index)]);
}

// Gives only the first of the value's numbers: for "Your home: %1 of %2 runners" it is the count
// that are home, not the total.
int32_t SpokenBoard::value(int32_t index) const {
    const Game& game = session_.game();
    return panelValues(game.record, game.state)[size_t(index)].args[0];
}

void SpokenBoard::update() {
    QStringList news;
    // Each sentence goes onto the status line unannounced. Announcing them one by one would
    // overwrite news_ each time, so they are collected and announced together below.
    follower_.follow(session_.game().record, session_.game().state, [&](const Spoken& spoken) {
        const QString sentence = spokenText(spoken).simplified();
        say(sentence, false);
        news.append(sentence);
    });
    if (!news.isEmpty()) {
        news_ = news.join(QLatin1Char(' '));
        tellNews(&view_);
    }
    // With no reader the names are not worked out at all, so the stored ones grow stale. Clearing
    // listened_ makes the next look with a reader store them afresh without reporting every
    // difference as a change.
    if (!QAccessible::isActive()) {
        listened_ = false;
        return;
    }
    // A reader that has just begun to listen reads the names itself: they are only noted.
    const bool tell = listened_;
    listened_ = true;
    forEachPlayableCell([this, tell](int32_t lane, int32_t square) {
        QString name = cellName(lane, square);
        QString& told = cells_[size_t(cellIndex(lane, square))];
        if (name != told) {
            // Stored even when nothing is told, so the next look compares with the current name.
            // Storing comes before telling.
            told = std::move(name);
            if (tell) {
                tellCellChanged(&view_, lane, square);
            }
        }
    });
    for (int32_t i = 0; i < PANEL_VALUES; ++i) {
        QString name = valueName(i);
        if (name != values_[size_t(i)]) {
            values_[size_t(i)] = std::move(name);
            if (tell) {
                tellValueChanged(&view_, i);
            }
        }
    }
}

// Line breaks and runs of spaces become single spaces, so a sentence never holds a line break, and
// a break can stand between sentences on the status line. Blank text changes nothing and is not
// announced.
void SpokenBoard::say(const QString& text, bool announce) {
    const QString sentence = text.simplified();
    if (sentence.isEmpty()) {
        return;
    }
    QString removed;
    // The view is told the change as an edit of the sentences joined by line breaks: text cut from
    // the front and text added at the end. With six kept, a seventh gives removed "first\n" and
    // added "\nseventh"; the very first sentence gives an empty removed and no leading break.
    if (said_.size() == KEPT_SENTENCES) {
        removed = said_.takeFirst() + QLatin1Char('\n');
    }
    const QString added = (said_.isEmpty() ? QString() : QStringLiteral("\n")) + sentence;
    said_.append(sentence);
    tellSaid(&view_, removed, added);
    // Without an announcement news_ keeps the earlier news, so news() can differ from the last
    // sentence in said().
    if (announce) {
        news_ = sentence;
        tellNews(&view_);
    }
}

} // namespace vexlo
