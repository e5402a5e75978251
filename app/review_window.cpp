// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/review_window.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/spoken_board.h"
#include "app/spoken_news.h"
#include "app/translations.h"

namespace vexlo {

// Shows the session's review as a picture above a row of step buttons. Clicks on the picture, the
// buttons and the keys are only passed to the session; the picture is fetched from it again when
// pictureChanged() is called, or at a paint that finds another pixel ratio. Window and picture
// each hold a reference to the session, which must outlive them.
ReviewTexts translatedReviewTexts() {
    ReviewTexts texts;
    for (std::string* text : reviewTextFields(texts)) {
        *text = uiText(*text).toStdString();
    }
    return texts;
}

// The picture itself, in layout pixels, sharp at any pixel ratio.
class ReviewPicture final : public QWidget {
  public:
    ReviewPicture(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
        setFixedSize(REVIEW_WIDTH, REVIEW_HEIGHT);
        // Qt no longer clears the background before a paint, so paintEvent() has to cover the
        // whole widget.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void pictureChanged() {
        scaled_.reset(session_.reviewPicture(), devicePixelRatioF());
        update();
    }
    const QImage& image() const { return scaled_.image(); }

  protected:
    void paintEvent(QPaintEvent*) override {
        // The ratio can change without a new picture, as when the window moves to another screen;
        // the old scaling would then be drawn at the wrong size.
        if (scaled_.ratio() != devicePixelRatioF()) {
            scaled_.reset(session_.reviewPicture(), devicePixelRatioF());
        }
        QPainter painter(this);
        painter.drawImage(QPointF(0, 0), scaled_.image());
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            const QPointF at = event->position();
            // The cast drops the fraction, so a release at 10.7 counts as pixel 10.
            session_.onReviewClick(static_cast<int32_t>(at.x()), static_cast<int32_t>(at.y()));
        }
    }

  private:
    Session& session_;
    ScaledSurface scaled_;
};

ReviewWindow::ReviewWindow(Session& session, QWidget* parent)
    // A dialog of the board's window, not a window of its own: the window manager keeps it
    // above the board when the player clicks the board.
    : QWidget(parent, Qt::Dialog), session_(session) {
    setWindowTitle(uiText(QT_TRANSLATE_NOOP("vexlo", "Review")));
    picture_ = new ReviewPicture(session, this);
    auto* column = new QVBoxLayout(this);
    column->addWidget(picture_);
    // The move in words, in the window's own font: as wide as the picture, each sentence a line,
    // with room for three so that the window keeps its size from step to step.
    moveWords_ = new QLabel(this);
    moveWords_->setTextFormat(Qt::PlainText);
    moveWords_->setWordWrap(true);
    moveWords_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    moveWords_->setFixedWidth(REVIEW_WIDTH);
    moveWords_->setContentsMargins(2, 2, 2, 2);
    moveWords_->setMinimumHeight(3 * moveWords_->fontMetrics().lineSpacing() + 4);
    column->addWidget(moveWords_);
    auto* row = new QHBoxLayout();
    const char* names[] = {
        QT_TRANSLATE_NOOP("vexlo", "&First"), QT_TRANSLATE_NOOP("vexlo", "&Previous"),
        QT_TRANSLATE_NOOP("vexlo", "&Next"), QT_TRANSLATE_NOOP("vexlo", "&Last")};
    for (int32_t i = 0; i < 4; ++i) {
        buttons_[i] = new QPushButton(uiText(names[i]), this);
        // The keys stay with the window, so the arrows step rather than move between buttons.
        buttons_[i]->setFocusPolicy(Qt::NoFocus);
        const auto step = static_cast<ReviewStep>(i);
        connect(buttons_[i], &QPushButton::clicked, this,
                [this, step] { session_.onReviewStep(step); });
        row->addWidget(buttons_[i]);
    }
    auto* close = new QPushButton(uiText(QT_TRANSLATE_NOOP("vexlo", "&Close")), this);
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    row->addWidget(close);
    column->addLayout(row);
    news_ = new SpokenNews(this);
    // The game's shortcuts work while the review has the keys, as they do on the board: an
    // action's shortcut holds in every window it is added to.
    if (parent != nullptr) {
        for (QAction* action : parent->findChildren<QAction*>()) {
            if (!action->shortcut().isEmpty()) {
                addAction(action);
            }
        }
    }
    column->setSizeConstraint(QLayout::SetFixedSize);
    // The picture holds the keys, which it hands on to the window: a screen reader speaks its
    // description as each step changes it.
    picture_->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(picture_);
    setFocusPolicy(Qt::StrongFocus);
}

void ReviewWindow::pictureChanged() {
    picture_->pictureChanged();
    // The move in words, shown under the picture; a screen reader hears it after the move's line
    // of the picture's words, and speaks them all as each step is taken.
    QStringList said;
    for (const Spoken& spoken : session_.review().moveInWords()) {
        said.append(spokenText(spoken));
    }
    moveWords_->setText(said.join(QLatin1Char('\n')));
    QStringList lines =
        QString::fromStdString(session_.reviewWords()).trimmed().split(QLatin1Char('\n'));
    for (int32_t i = 0; i < said.size(); ++i) {
        lines.insert(std::min<qsizetype>(i + 1, lines.size()), said[i]);
    }
    const QString words = lines.join(QLatin1Char('\n'));
    picture_->setAccessibleName(windowTitle());
    picture_->setAccessibleDescription(words);
    news_->say(words);
}

QWidget* ReviewWindow::picture() const {
    return picture_;
}

QPushButton* ReviewWindow::button(ReviewStep step) const {
    return buttons_[static_cast<int32_t>(step)];
}

void ReviewWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Home:
        session_.onReviewStep(ReviewStep::First);
        break;
    case Qt::Key_Left:
        session_.onReviewStep(ReviewStep::Previous);
        break;
    case Qt::Key_Right:
        session_.onReviewStep(ReviewStep::Next);
        break;
    case Qt::Key_End:
        session_.onReviewStep(ReviewStep::Last);
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ReviewWindow::closeEvent(QCloseEvent* event) {
    // The session is told first, while the window is still open; the base class then accepts the
    // close.
    session_.closeReview();
    QWidget::closeEvent(event);
}

} // namespace vexlo
