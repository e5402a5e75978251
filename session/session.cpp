// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/session.h"

#include <algorithm>
#include <utility>

#include "core/levels.h"
#include "core/menu.h"
#include "session/record_replay.h"
#include "ui/layout.h"

namespace vexlo {

namespace {

// Stands between the host and the game: input, timer ticks and box answers go in to the Match, and
// the game's requests for timers, boxes and waits go out to the host. Callbacks are kept by id in
// boxes_ and waits_ until the host reports back. Calls that can run the game finish with settle(),
// which carries out a restart asked for on the way.
bool isGameTimer(int32_t id) {
    return id == COMPUTER_TIMER || id == HAND_BACK_TIMER;
}

} // namespace

Session::Match::Match(Session& session)
    : game(session.drawing_ == Drawing::Surface ? static_cast<Presentation&>(presentation)
                                                : static_cast<Presentation&>(quiet),
           session.clock_),
      presentation(session.artwork_, session.surface_, game.state, game.state.board, session),
      quiet(session) {
    game.setComputerPlayer(&opponent);
    presentation.setChangeListener([&session](const Rect& rect) { session.showChange(rect); });
}

Session::Session(Host& host, Clock& clock, Drawing drawing)
    : host_(host), clock_(clock), drawing_(drawing),
      artwork_(drawing == Drawing::Surface ? loadArtwork() : Artwork{}),
      surface_(drawing == Drawing::Surface ? Bitmap(CLIENT_WIDTH, CLIENT_HEIGHT, BLACK) : Bitmap()),
      match_(std::make_unique<Match>(*this)), finished_(std::make_unique<GameRecord>()) {
    // A few boxes and waits at most are ever open at once; room for them now keeps the game's
    // steps from allocating for their bookkeeping.
    boxes_.reserve(8);
    waits_.reserve(4);
}

Session::~Session() {
    // The host must not go on ticking a session that has gone.
    stopTimers();
}

void Session::repaint() {
    if (drawing_ == Drawing::Surface) {
        match_->presentation.onPaint();
    }
}

void Session::onTimer(int32_t id) {
    if (isGameTimer(id)) {
        match_->game.onTimer(id);
    }
    settle();
}

void Session::onLeftButtonUp(int32_t x, int32_t y, Pointer by) {
    onLeftClick(cellAt(x, y), by);
}

void Session::onRightButtonUp(int32_t x, int32_t y) {
    onRightClick(cellAt(x, y));
}

void Session::onLeftClick(int32_t cell, Pointer by) {
    if (by != Pointer::Keyboard) {
        hideCursor();
    }
    if (!boxOpen()) {
        match_->game.onLeftClick(cell, by);
    }
    settle();
}

void Session::onRightClick(int32_t cell) {
    hideCursor();
    if (!boxOpen()) {
        match_->game.onRightClick(cell);
    }
    settle();
}

void Session::onKey(BoardKey key, bool repeated) {
    if (key == BoardKey::Space || key == BoardKey::Return) {
        if (!repeated) {
            clickCursor(key);
        }
        settle();
        return;
    }
    if (boxOpen()) {
        settle();
        return;
    }
    const int32_t lanes = key == BoardKey::Left ? -1 : key == BoardKey::Right ? 1 : 0;
    const int32_t squares = key == BoardKey::Up ? 1 : key == BoardKey::Down ? -1 : 0;
    if (lanes != 0 || squares != 0) {
        cursor_.step(lanes, squares);
        host_.showCursor();
    }
    settle();
}

void Session::clickCursor(BoardKey key) {
    if (!cursor_.shown() || boxOpen()) {
        return;
    }
    if (key == BoardKey::Space) {
        match_->game.onLeftClick(cursor_.cellIndex(), Pointer::Keyboard);
    } else {
        match_->game.onRightClick(cursor_.cellIndex());
    }
}

void Session::onButtonDown() {
    hideCursor();
    settle();
}

void Session::hideCursor() {
    if (cursor_.shown()) {
        cursor_.hide();
        host_.showCursor();
    }
}

void Session::activateCell(int32_t lane, int32_t square) {
    if (!boxOpen()) {
        cursor_.moveTo(lane, square);
        host_.showCursor();
        clickCursor(BoardKey::Space);
    }
    settle();
}

bool Session::commandEnabled(int32_t id) const {
    switch (id) {
    case ID_GAME_SAVE:
        return canSave();
    case ID_GAME_OPEN:
        // Any game may be replaced by an opened one, also during the computer's turn.
        return !boxOpen();
    case ID_GAME_REVIEW:
        return !boxOpen() && !analysing() && recordToReview() != nullptr;
    default:
        return menuCommandEnabled(match_->game, id);
    }
}

bool Session::commandChecked(int32_t id) const {
    if (id == ID_QUICK) {
        return quick_;
    }
    return isLevelCommand(id) && id == level_;
}

void Session::onCommand(int32_t id) {
    // A box is modal to the whole window, its menu included.
    if (boxOpen() || !commandEnabled(id)) {
        return;
    }
    Game& game = match_->game;
    switch (id) {
    case ID_GAME_NEW:
        keepFinishedGame();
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
    case ID_GAME_SAVE:
        host_.saveGame();
        break;
    case ID_GAME_OPEN:
        host_.openGame();
        break;
    case ID_GAME_REVIEW:
        openReview();
        break;
    case ID_APP_ABOUT:
        host_.openAbout();
        break;
    case ID_HELP_FINDER:
        host_.openHelpTopics();
        break;
    case ID_QUICK:
        quick_ = !quick_;
        break;
    default:
        // Only the table's levels name a level; any other id is no command.
        if (isLevelCommand(id) && id != level_) {
            level_ = id;
            game.noteLevel(id);
        }
        break;
    }
    settle();
}

void Session::answerBox(int32_t box, bool yes) {
    const auto open =
        std::find_if(boxes_.begin(), boxes_.end(), [box](const OpenBox& b) { return b.id == box; });
    if (open == boxes_.end()) {
        return;
    }
    OpenBox answered = std::move(*open);
    boxes_.erase(open);
    // The answer may be a Yes to another game.
    keepFinishedGame();
    if (answered.answered) {
        answered.answered(yes);
    } else if (answered.closed) {
        answered.closed();
    }
    settle();
}

void Session::waitOver(int32_t wait) {
    const auto found =
        std::find_if(waits_.begin(), waits_.end(), [wait](const Wait& w) { return w.id == wait; });
    if (found == waits_.end()) {
        return;
    }
    // Moved out and erased first, as in answerBox, because the continuation may start another
    // wait.
    Continuation then = std::move(found->then);
    waits_.erase(found);
    // Must come before the continuation, so that a clock moved by hand already reads the new
    // second when the game goes on.
    host_.secondPassed();
    then();
    settle();
}

bool Session::canSave() const {
    const Game& game = match_->game;
    if (boxOpen() || game.record.count == 0 || game.record.overflowed) {
        return false;
    }
    // A game can be saved at the player's turn or once it has ended with its board shown, but not
    // during the computer's turn.
    const bool playersTurn = game.state.gameActive == 1 && game.state.turn == HUMAN_TURN;
    const bool over = game.state.gameActive == 0 && game.state.boardShown == 1;
    return playersTurn || over;
}

std::string Session::recordText() const {
    return gameRecordText(match_->game.record);
}

bool Session::openRecord(std::string_view text, std::string& error) {
    // Replayed apart first: a record that is refused leaves the game on screen as it was.
    const auto replayed = std::make_unique<ReplayedGame>();
    if (!replayed->replayText(text, error)) {
        return false;
    }
    match_->game.adopt(replayed->game());
    level_ = replayed->level();
    // The game opened is the one to review now.
    finishedKept_ = false;
    repaint();
    settle();
    return true;
}

namespace {

bool hasResult(const GameRecord& record) {
    for (int32_t i = record.count - 1; i >= 0; --i) {
        if (record.entries[size_t(i)].kind == RecordKind::Result) {
            return true;
        }
    }
    return false;
}

bool playerHasMoved(const GameRecord& record) {
    for (int32_t i = 0; i < record.count; ++i) {
        const RecordEntry& entry = record.entries[size_t(i)];
        if (entry.kind == RecordKind::Move && entry.side == Side::Human) {
            return true;
        }
    }
    return false;
}

} // namespace

const GameRecord* Session::recordToReview() const {
    if (finishedKept_) {
        return finished_.get();
    }
    const GameRecord& board = match_->game.record;
    return !board.overflowed && board.moves() > 0 ? &board : nullptr;
}

void Session::keepFinishedGame() {
    const Game& game = match_->game;
    if (game.state.gameActive != 0 || game.record.overflowed || game.record.moves() == 0 ||
        !hasResult(game.record)) {
        return;
    }
    // Only the entries in use: the rest of the array is never read.
    finished_->started = game.record.started;
    finished_->count = game.record.count;
    finished_->overflowed = false;
    std::copy_n(game.record.entries.begin(), game.record.count, finished_->entries.begin());
    finishedKept_ = true;
}

void Session::forgetFinishedGameOncePlayed() {
    // The player's first move in the game on the board (or the game that ended, still on the
    // board after a No) makes the board's game the one to review.
    if (finishedKept_ && playerHasMoved(match_->game.record)) {
        finishedKept_ = false;
    }
}

void Session::openReview() {
    const GameRecord* record = recordToReview();
    std::string error;
    auto analysis = std::make_unique<RecordAnalysis>();
    // The record is the game's own, so its replay is refused only by a fault of the program.
    if (record == nullptr || !analysis->start(*record, error) || analysis->total() == 0) {
        return;
    }
    analysis_ = std::move(analysis);
    // A review shown before is of the game as it was: the new one replaces it.
    if (reviewOpen_) {
        reviewOpen_ = false;
        host_.hideReview();
    }
    followed_ = std::make_unique<GameRecord>(match_->game.record);
    if (!host_.queueSlice()) {
        while (!analysis_->done()) {
            analysis_->analyseNext();
        }
        endAnalysis();
        return;
    }
    host_.showProgress(0, analysis_->total());
}

void Session::onSlice() {
    if (analysing()) {
        analyseSlice();
    }
    settle();
}

void Session::analyseSlice() {
    for (int32_t i = 0; i < ANALYSIS_SLICE_MOVES && !analysis_->done(); ++i) {
        analysis_->analyseNext();
    }
    if (analysis_->done()) {
        host_.hideProgress();
        endAnalysis();
        return;
    }
    host_.showProgress(analysis_->analysed(), analysis_->total());
    host_.queueSlice();
}

void Session::endAnalysis() {
    review_ = GameReview(analysis_->finish());
    analysis_.reset();
    reviewOpen_ = true;
    paintReviewPicture();
}

void Session::cancelAnalysis() {
    if (analysing()) {
        analysis_.reset();
        followed_.reset();
        host_.hideProgress();
    }
    settle();
}

void Session::paintReviewPicture() {
    // The font is loaded at the first review and kept for later ones.
    if (!font_) {
        font_ = loadFont();
    }
    paintReview(reviewPicture_, artwork_, *font_, review_.moves(), review_.current(),
                review_.summary(), reviewTexts_);
    host_.showReview();
}

void Session::setReviewTexts(ReviewTexts texts) {
    reviewTexts_ = std::move(texts);
    // With no review open the texts simply wait for the next painting.
    if (reviewOpen_) {
        paintReviewPicture();
    }
}

void Session::onReviewStep(ReviewStep step) {
    // The open check comes first, so a closed review does not move; a step past either end changes
    // nothing and paints nothing.
    if (reviewOpen_ && review_.step(step)) {
        paintReviewPicture();
    }
}

void Session::onReviewClick(int32_t x, int32_t y) {
    const int32_t move = reviewMoveAt(x, y, review_.moveCount());
    // A negative move must be stopped here, since goTo would clamp it to 0 and jump to the first
    // move.
    if (reviewOpen_ && move >= 0 && review_.goTo(move)) {
        paintReviewPicture();
    }
}

void Session::closeReview() {
    reviewOpen_ = false;
}

void Session::windowClosing() {
    stopTimers();
}

void Session::startTimer(int32_t id, int32_t periodMs) {
    if (isGameTimer(id)) {
        // In quick play the period the game asks for is replaced, whatever it is.
        host_.startTimer(id, quick_ ? QUICK_TIMER_PERIOD_MS : periodMs);
    }
}

void Session::stopTimer(int32_t id) {
    if (isGameTimer(id)) {
        host_.stopTimer(id);
    }
}

void Session::stopTimers() {
    host_.stopTimer(COMPUTER_TIMER);
    host_.stopTimer(HAND_BACK_TIMER);
}

void Session::showMessage(const std::string& text, Continuation closed) {
    const int32_t id = nextBox_++;
    // The entry must be in the list before openBox is called, because a modal host calls answerBox
    // before openBox returns.
    boxes_.push_back(OpenBox{id, std::move(closed), nullptr});
    host_.openBox(id, BoxKind::Message, text, "Vexlo");
}

void Session::askYesNo(const std::string& text, const std::string& caption,
                       AnswerContinuation answered) {
    const int32_t id = nextBox_++;
    boxes_.push_back(OpenBox{id, nullptr, std::move(answered)});
    host_.openBox(id, BoxKind::Question, text, caption);
}

void Session::waitForNextSecond(Continuation then) {
    const int32_t id = nextWait_++;
    // Stored before the host is told, so waitOver finds the entry however soon it is called.
    waits_.push_back(Wait{id, std::move(then)});
    // One millisecond past the turn of the second, so the clock reads the new second.
    host_.startWait(id, clock_.millisecondsToNextSecond() + 1);
}

void Session::closeWindow() {
    if (!host_.closeWindow()) {
        // Only noted here: the request can come from inside the game's own code, and beginAfresh
        // destroys that game. settle() acts on it once the call into the game has returned.
        closing_ = true;
    }
}

void Session::settle() {
    if (closing_) {
        closing_ = false;
        beginAfresh();
    }
    forgetFinishedGameOncePlayed();
    followGameWithReview();
    host_.stateChanged();
}

void Session::followGameWithReview() {
    if ((!reviewOpen_ && !analysing()) || followed_ == nullptr) {
        return;
    }
    // The game on the board when the review was asked for may go on (moves, Undo): the review
    // stays, also one of the game that ended before it. A new game or one opened does not go on
    // from it, and the review closes.
    const GameRecord& now = match_->game.record;
    bool goesOn = now.count >= followed_->count && now.started == followed_->started;
    for (int32_t i = 0; goesOn && i < followed_->count; ++i) {
        goesOn = sameEntry(now.entries[size_t(i)], followed_->entries[size_t(i)]);
    }
    if (!goesOn && analysing()) {
        analysis_.reset();
        followed_.reset();
        host_.hideProgress();
    } else if (!goesOn) {
        reviewOpen_ = false;
        followed_.reset();
        host_.hideReview();
    }
}

void Session::beginAfresh() {
    // The boxes and waits still open belong to the game that has ended: they go with it.
    for (const OpenBox& box : boxes_) {
        host_.dropBox(box.id);
    }
    boxes_.clear();
    waits_.clear();
    stopTimers();
    finishedKept_ = false;
    match_.reset();
    match_ = std::make_unique<Match>(*this);
    repaint();
}

void Session::showChange(const Rect& changed) {
    // A change from -5 to 20 across is cut to 0 to 20; one wholly outside the surface comes out
    // empty and is not shown.
    const Rect r{std::max(changed.left, 0), std::max(changed.top, 0),
                 std::min(changed.right, surface_.width()),
                 std::min(changed.bottom, surface_.height())};
    if (!r.empty()) {
        host_.showPicture(r);
    }
}

} // namespace vexlo
