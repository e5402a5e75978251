// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/web_frame.h"

#include <algorithm>
#include <utility>

#include "core/levels.h"
#include "core/menu.h"
#include "ui/layout.h"
#include "web/rgba.h"

namespace vexlo::web {

namespace {

Rect unite(const Rect& a, const Rect& b) {
    if (a.empty()) {
        return b;
    }
    if (b.empty()) {
        return a;
    }
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

} // namespace

WebFrame::Session::Session(WebFrame& frame)
    : game(presentation, frame.clock_),
      presentation(frame.artwork_, frame.surface_, game.state, game.state.board, frame),
      opponent(game) {
    presentation.setChangeListener(
        [&frame](const Rect& rect) { frame.changed_ = unite(frame.changed_, rect); });
}

WebFrame::WebFrame(Page& page, Clock& clock, std::function<void()> secondPassed)
    : page_(page), clock_(clock), secondPassed_(std::move(secondPassed)), artwork_(loadArtwork()),
      surface_(CLIENT_WIDTH, CLIENT_HEIGHT, BLACK), rgba_(toRgba(surface_)) {
    session_ = std::make_unique<Session>(*this);
}

WebFrame::~WebFrame() {
    page_.stopTimer(COMPUTER_TIMER);
    page_.stopTimer(HAND_BACK_TIMER);
}

void WebFrame::start() {
    session_->presentation.onPaint();
    settle();
}

void WebFrame::onTimer(int32_t id) {
    session_->game.onTimer(id);
    settle();
}

void WebFrame::onLeftButtonUp(int32_t x, int32_t y) {
    if (!boxOpen()) {
        session_->game.onLeftClick(cellAt(x, y));
    }
    settle();
}

void WebFrame::onRightButtonUp(int32_t x, int32_t y) {
    if (!boxOpen()) {
        session_->game.onRightClick(cellAt(x, y));
    }
    settle();
}

bool WebFrame::commandEnabled(int32_t id) const {
    return menuCommandEnabled(session_->game, id);
}

void WebFrame::onCommand(int32_t id) {
    // A box is modal to the whole window, its menu included; and the menu may have been opened
    // before a turn passed behind it, so the enabling rule is asked again.
    if (boxOpen() || !commandEnabled(id)) {
        return;
    }
    Game& game = session_->game;
    switch (id) {
    case ID_GAME_NEW:
        game.onNewGame();
        break;
    case ID_GAME_HINT:
        game.onHint();
        break;
    case ID_GAME_UNDO:
        game.onUndo();
        break;
    case ID_GAME_EXIT:
        game.onExit();
        break;
    case ID_APP_ABOUT:
        page_.openAbout();
        break;
    case ID_HELP_FINDER:
        page_.openHelpTopics();
        break;
    default:
        if (isLevelCommand(id)) {
            levelCommand_ = id;
        }
        break;
    }
    settle();
}

void WebFrame::answerBox(int32_t box, bool yes) {
    const auto open =
        std::find_if(boxes_.begin(), boxes_.end(), [box](const OpenBox& b) { return b.id == box; });
    if (open == boxes_.end()) {
        return;
    }
    OpenBox answered = std::move(*open);
    boxes_.erase(open);
    if (answered.answered) {
        answered.answered(yes);
    } else if (answered.closed) {
        answered.closed();
    }
    settle();
}

void WebFrame::waitOver(int32_t wait) {
    const auto found = waits_.find(wait);
    if (found == waits_.end()) {
        return;
    }
    Continuation then = std::move(found->second);
    waits_.erase(found);
    if (secondPassed_) {
        secondPassed_();
    }
    then();
    settle();
}

void WebFrame::startTimer(int32_t id, int32_t periodMs) {
    if (id == COMPUTER_TIMER || id == HAND_BACK_TIMER) {
        page_.startTimer(id, periodMs);
    }
}

void WebFrame::stopTimer(int32_t id) {
    if (id == COMPUTER_TIMER || id == HAND_BACK_TIMER) {
        page_.stopTimer(id);
    }
}

void WebFrame::showMessage(const std::string& text, Continuation closed) {
    const int32_t id = nextBox_++;
    boxes_.push_back(OpenBox{id, std::move(closed), nullptr});
    page_.openBox(id, BoxKind::Message, text, "Vexlo");
}

void WebFrame::askYesNo(const std::string& text, const std::string& caption,
                        AnswerContinuation answered) {
    const int32_t id = nextBox_++;
    boxes_.push_back(OpenBox{id, nullptr, std::move(answered)});
    page_.openBox(id, BoxKind::Question, text, caption);
}

void WebFrame::waitForNextSecond(Continuation then) {
    const int32_t id = nextWait_++;
    waits_.emplace(id, std::move(then));
    // One millisecond past the turn of the second, so the clock reads the new second.
    page_.startWait(id, clock_.millisecondsToNextSecond() + 1);
}

void WebFrame::settle() {
    if (closing_) {
        closing_ = false;
        beginAfresh();
    }
    showChanges();
}

void WebFrame::beginAfresh() {
    // The boxes and waits still open belong to the game that has ended: they go with it.
    for (const OpenBox& box : boxes_) {
        page_.dropBox(box.id);
    }
    boxes_.clear();
    waits_.clear();
    page_.stopTimer(COMPUTER_TIMER);
    page_.stopTimer(HAND_BACK_TIMER);
    session_.reset();
    session_ = std::make_unique<Session>(*this);
    session_->presentation.onPaint();
}

void WebFrame::showChanges() {
    const Rect r{std::max(changed_.left, 0), std::max(changed_.top, 0),
                 std::min(changed_.right, surface_.width()),
                 std::min(changed_.bottom, surface_.height())};
    changed_ = Rect{};
    if (r.empty()) {
        return;
    }
    copyRgba(surface_, r, rgba_.data());
    page_.showPicture(r);
}

} // namespace vexlo::web
