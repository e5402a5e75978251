// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board view as a screen reader finds it: a pane holding a table of the 8 lanes by 10
// squares (rows from the far square 10 down to square 1, columns lanes 1..8, as on screen),
// each cell named by what it holds, the cursor's cell focused and selected; the panel's
// values as labelled texts; and a status line that says each event the player must know, each
// sentence its news, which a reader speaks as it appears. The
// words come from the view's BoardWords. Nothing here draws: a player who does not use a
// screen reader sees and hears nothing of it.

#include <QString>
#include <cstdint>

namespace vexlo {

class BoardView;

// Makes Qt's accessibility ask here for the interface of every BoardView; once per program.
void installBoardAccessibility();

// Tell a listening screen reader what changed; each does nothing while none listens.
void tellCursorMoved(BoardView* view);
void tellCellChanged(BoardView* view, int32_t lane, int32_t square);
void tellValueChanged(BoardView* view, int32_t index);
// The status line's text has lost `removed` from its start and gained `added` at its end.
void tellSaid(BoardView* view, const QString& removed, const QString& added);
// The board's news (BoardWords::news) is new: a reader speaks it without being asked.
void tellNews(BoardView* view);

} // namespace vexlo
