// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The review of a game in a window of its own beside the board: the session's review picture,
// drawn at the screen's pixel ratio like the board, under it the move shown in words (the move
// played, Master's where it differs, and whether it was Hint's advice), and the buttons First,
// Previous, Next, Last and Close with the keys Home, Left, Right, End and Escape; the game's
// shortcuts work in it too. A click on the chart shows that move. It is not modal: the game goes on
// in the main window while it is open.

#include <QWidget>

#include "app/scaled_surface.h"
#include "session/session.h"

class QLabel;
class QPushButton;

namespace vexlo {

// The review's words in the player's language.
ReviewTexts translatedReviewTexts();

class ReviewPicture;
class SpokenNews;

class ReviewWindow final : public QWidget {
  public:
    ReviewWindow(Session& session, QWidget* parent);
    // The session's review picture is new.
    void pictureChanged();
    QPushButton* button(ReviewStep step) const;
    // The widget the picture is drawn in.
    QWidget* picture() const;
    // The line under the picture that says the move shown in words.
    QLabel* moveWords() const { return moveWords_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    Session& session_;
    ReviewPicture* picture_ = nullptr;
    QLabel* moveWords_ = nullptr;
    QPushButton* buttons_[4] = {};
    SpokenNews* news_ = nullptr;
};

} // namespace vexlo
