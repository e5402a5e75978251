// SPDX-License-Identifier: GPL-3.0-or-later
// The review of a game: the model's steps through the moves, what it takes from the analysis,
// the enabling of Review Game in the session, and the picture the review painter draws for a
// short fixture game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/legal_moves.h"
#include "core/menu.h"
#include "core/notation.h"
#include "core/step.h"
#include "session/game_review.h"
#include "session/record_replay.h"
#include "session/session.h"
#include "session/windowless_host.h"
#include "tests/opening_seconds.h"
#include "ui/board_painter.h"
#include "ui/canvas.h"
#include "ui/panel_painter.h"
#include "ui/surface_presentation.h"
#include "ui/text_painter.h"

namespace vexlo {
namespace {

// Nine moves of a game at Intermediate, ending on the player's turn.
constexpr const char* FIXTURE = "vexlo-record 1\n"
                                "started 1970-02-16T07:12:01Z\n"
                                "level intermediate\n"
                                "opening 2 1\n"
                                "roll computer 2\n"
                                "move computer jammer 3,9 1,7\n"
                                "roll human 5\n"
                                "move human jammer 2,2 7,7\n"
                                "roll computer 6\n"
                                "move computer runner 3,10\n"
                                "roll human 2\n"
                                "move human jammer 4,2 2,4\n"
                                "roll computer 1\n"
                                "move computer jammer 4,9 3,8\n"
                                "roll human 2\n"
                                "move human jammer 7,7 7,5\n"
                                "roll computer 2\n"
                                "move computer runner 4,10\n"
                                "roll human 5\n"
                                "move human jammer 3,2 4,7\n"
                                "roll computer 3\n"
                                "move computer runner 3,4\n"
                                "roll human 2\n"
                                "end\n";

// The analysis is made at the first call and then shared, since Master's look-ahead for each move
// takes time. Tests get a const reference and so cannot disturb one another.
const GameAnalysis& fixtureAnalysis() {
    static const GameAnalysis analysis = [] {
        const auto record = std::make_unique<GameRecord>();
        std::string error;
        GameAnalysis out;
        // The record is analysed only if it could be read, so `error` speaks for the step that
        // failed. ADD_FAILURE is used because ASSERT cannot stand in a function that returns a
        // value.
        if (!readGameRecord(FIXTURE, *record, error) || !analyseRecord(*record, out, error)) {
            ADD_FAILURE() << error;
        }
        return out;
    }();
    return analysis;
}

TEST(GameReview, TakesEveryMoveFromTheAnalysis) {
    const GameAnalysis& analysis = fixtureAnalysis();
    const GameReview review(analysis);
    // The fixture has five moves by the computer and four by the player. Its last roll has no move
    // after it and so adds nothing.
    ASSERT_EQ(review.moveCount(), 9);
    EXPECT_EQ(review.current(), 0) << "a review opens on the first move";
    for (size_t i = 0; i < analysis.moves.size(); ++i) {
        const MoveAnalysis& analysed = analysis.moves[i];
        const ReviewMove& move = review.moves()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(move.side, analysed.side);
        EXPECT_EQ(move.die, analysed.die);
        // The board is the one the move left, before the other side's turn: the next move is
        // judged from it once the hand-over has been made.
        Position after = move.after;
        // The last move is left out because no later move exists to give the die or the board to
        // compare with.
        if (i + 1 < analysis.moves.size()) {
            NoReport quiet;
            // `handOver` changes the position it is given, which is why `after` is a copy. The die
            // passed is the next move's own, so the hand-over is the one the game made.
            handOver(after, analysed.side, analysis.moves[i + 1].die, quiet);
            EXPECT_EQ(notationOf(after.board), notationOf(analysis.moves[i + 1].from.board));
        }
        const bool player = analysed.side == Side::Human;
        // The analysis gives the chance of the side that moved, the review that of the player
        // throughout. A computer move judged at 0.6 for the computer therefore shows as 0.4.
        EXPECT_FLOAT_EQ(move.playerChance,
                        player ? analysed.playedChance : 1.0f - analysed.playedChance);
        // The better move is shown only for the player and only if it differs from the one made.
        // The computer's moves also keep class 0, whatever they lost.
        EXPECT_EQ(move.showBest, player && analysed.best != analysed.played);
        EXPECT_EQ(move.moveClass, player ? static_cast<int32_t>(analysed.moveClass) : 0);
    }
    // Average loss and classes come from the player's side alone; luck is the one figure taken
    // from both.
    EXPECT_FLOAT_EQ(review.summary().averageLoss, analysis.sides[0].averageLoss);
    EXPECT_EQ(review.summary().classes, analysis.sides[0].classes);
    EXPECT_FLOAT_EQ(review.summary().playerLuck, analysis.sides[0].luck);
    EXPECT_FLOAT_EQ(review.summary().computerLuck, analysis.sides[1].luck);
}

TEST(GameReview, StepsStayInsideTheGame) {
    struct Case {
        const char* what;
        int32_t from;
        ReviewStep step;
        int32_t to;
    };
    // With nine moves the valid positions are 0 to 8, and a step beyond either end stays where it
    // is.
    const Case cases[] = {
        {"next", 0, ReviewStep::Next, 1},
        {"next at the end", 8, ReviewStep::Next, 8},
        {"previous", 5, ReviewStep::Previous, 4},
        {"previous at the start", 0, ReviewStep::Previous, 0},
        {"first", 5, ReviewStep::First, 0},
        {"last", 2, ReviewStep::Last, 8},
        {"last at the end", 8, ReviewStep::Last, 8},
    };
    for (const Case& c : cases) {
        GameReview review(fixtureAnalysis());
        review.goTo(c.from);
        // The result says whether another move is now shown, so the expected value follows from
        // comparing the two positions. The session relies on this kind of answer to decide whether
        // to paint again.
        EXPECT_EQ(review.step(c.step), c.from != c.to) << c.what;
        EXPECT_EQ(review.current(), c.to) << c.what;
    }
    GameReview review(fixtureAnalysis());
    // `goTo` pulls its target into the range before comparing: 100 becomes 8 and -3 becomes 0. It
    // returns true only if that differs from the move shown, so a second call with 6 gives false.
    EXPECT_TRUE(review.goTo(6));
    EXPECT_FALSE(review.goTo(6)) << "the move shown already";
    EXPECT_TRUE(review.goTo(100));
    EXPECT_EQ(review.current(), 8);
    EXPECT_TRUE(review.goTo(-3));
    EXPECT_EQ(review.current(), 0);
    // A review without moves has no valid position at all, so both calls must refuse instead of
    // settling on move 0.
    GameReview none;
    EXPECT_FALSE(none.step(ReviewStep::Next));
    EXPECT_FALSE(none.goTo(3));
}

// A host that keeps what the session asks of the review and opens every box as a held one.
class ReviewHost final : public Host {
  public:
    void startTimer(int32_t, int32_t) override {}
    void stopTimer(int32_t) override {}
    void openBox(int32_t box, BoxKind, const std::string&, const std::string&) override {
        boxes.push_back(box);
    }
    void dropBox(int32_t) override {}
    void startWait(int32_t, int32_t) override {}
    void showPicture(const Rect&) override {}
    void openAbout() override {}
    void openHelpTopics() override {}
    void saveGame() override {}
    void openGame() override {}
    bool closeWindow() override { return false; }
    void showReview() override { ++reviewsShown; }
    void hideReview() override { ++reviewsHidden; }
    // Slicing: a host with an event loop, whose turns the test plays by runSlices.
    bool queueSlice() override {
        queued += slicing ? 1 : 0;
        return slicing;
    }
    void showProgress(int32_t done, int32_t total) override { progress.emplace_back(done, total); }
    void hideProgress() override { ++progressHidden; }
    // Plays the slices asked for until none is, or `most` of them.
    void runSlices(Session& session, int32_t most = 1000) {
        for (; queued > 0 && most > 0; --most) {
            --queued;
            session.onSlice();
        }
    }

    std::vector<int32_t> boxes;
    int32_t reviewsShown = 0;
    int32_t reviewsHidden = 0;
    bool slicing = false;
    int32_t queued = 0;
    std::vector<std::pair<int32_t, int32_t>> progress;
    int32_t progressHidden = 0;
};

void expectSameReview(const GameReview& got, const GameReview& want) {
    ASSERT_EQ(got.moveCount(), want.moveCount());
    for (size_t i = 0; i < want.moves().size(); ++i) {
        const ReviewMove& a = got.moves()[i];
        const ReviewMove& b = want.moves()[i];
        EXPECT_EQ(notationOf(a.after.board), notationOf(b.after.board)) << i;
        EXPECT_EQ(a.side, b.side) << i;
        EXPECT_EQ(a.die, b.die) << i;
        EXPECT_EQ(a.passed, b.passed) << i;
        EXPECT_EQ(a.best, b.best) << i;
        EXPECT_EQ(a.showBest, b.showBest) << i;
        EXPECT_EQ(a.playerChance, b.playerChance) << i;
        EXPECT_EQ(a.loss, b.loss) << i;
        EXPECT_EQ(a.moveClass, b.moveClass) << i;
    }
    EXPECT_EQ(got.summary().averageLoss, want.summary().averageLoss);
    EXPECT_EQ(got.summary().classes, want.summary().classes);
    EXPECT_EQ(got.summary().playerLuck, want.summary().playerLuck);
    EXPECT_EQ(got.summary().computerLuck, want.summary().computerLuck);
}

TEST(SessionReview, TheAnalysisGoesASliceAtATimeWhileTheGameGoesOn) {
    ReviewHost host;
    host.slicing = true;
    SimulatedClock clock(testing::secondWhereOpeningGoesTo(HUMAN_TURN));
    Session session(host, clock);
    std::string error;
    ASSERT_TRUE(session.openRecord(FIXTURE, error)) << error;
    const GameRecord analysed = session.game().record;
    session.onCommand(ID_GAME_REVIEW);
    EXPECT_TRUE(session.analysing());
    EXPECT_FALSE(session.reviewOpen());
    EXPECT_EQ(host.queued, 1);
    EXPECT_FALSE(session.commandEnabled(ID_GAME_REVIEW)) << "one analysis at a time";
    // The game goes on meanwhile; the review is of the game as it was asked for.
    ASSERT_TRUE(session.commandEnabled(ID_GAME_UNDO));
    session.onCommand(ID_GAME_UNDO);
    EXPECT_NE(session.game().record.count, analysed.count);
    host.runSlices(session);
    static_assert(Session::ANALYSIS_SLICE_MOVES == 3, "the progress below is in slices of three");
    const std::vector<std::pair<int32_t, int32_t>> progress = {{0, 9}, {3, 9}, {6, 9}};
    EXPECT_EQ(host.progress, progress);
    EXPECT_EQ(host.progressHidden, 1);
    EXPECT_FALSE(session.analysing());
    ASSERT_TRUE(session.reviewOpen());
    EXPECT_EQ(host.reviewsShown, 1);
    EXPECT_TRUE(session.commandEnabled(ID_GAME_REVIEW));
    GameReview whole;
    ASSERT_TRUE(reviewRecord(analysed, whole, error)) << error;
    expectSameReview(session.review(), whole);
    session.onSlice();
    EXPECT_EQ(host.reviewsShown, 1) << "a slice asked for after the end does nothing";
}

TEST(SessionReview, CancelANewGameOrAnotherOpenedEndsTheAnalysisWithoutAReview) {
    struct Case {
        const char* what;
        std::function<void(Session&, ReviewHost&)> end;
    };
    const Case cases[] = {
        {"Cancel", [](Session& session, ReviewHost&) { session.cancelAnalysis(); }},
        {"a new game",
         [](Session& session, ReviewHost& host) {
             session.onCommand(ID_GAME_NEW);
             while (!host.boxes.empty() && session.analysing()) {
                 const int32_t box = host.boxes.back();
                 host.boxes.pop_back();
                 session.answerBox(box, true);
             }
         }},
        {"another game opened",
         [](Session& session, ReviewHost&) {
             std::string another = FIXTURE;
             another.replace(another.find("07:12:01"), 8, "08:00:00");
             std::string error;
             ASSERT_TRUE(session.openRecord(another, error)) << error;
         }},
    };
    for (const Case& c : cases) {
        ReviewHost host;
        host.slicing = true;
        SimulatedClock clock(testing::secondWhereOpeningGoesTo(HUMAN_TURN));
        Session session(host, clock);
        std::string error;
        ASSERT_TRUE(session.openRecord(FIXTURE, error)) << error;
        session.onCommand(ID_GAME_REVIEW);
        host.runSlices(session, 1);
        ASSERT_TRUE(session.analysing()) << c.what;
        c.end(session, host);
        EXPECT_FALSE(session.analysing()) << c.what;
        EXPECT_EQ(host.progressHidden, 1) << c.what;
        host.runSlices(session);
        EXPECT_FALSE(session.reviewOpen()) << c.what;
        EXPECT_EQ(host.reviewsShown, 0) << c.what;
        EXPECT_TRUE(session.commandEnabled(ID_GAME_REVIEW) || session.game().record.moves() == 0)
            << c.what << ": Review Game may be chosen again";
    }
}

TEST(SessionReview, ReviewGameNeedsAMoveAndNoBox) {
    ReviewHost host;
    SimulatedClock clock(testing::secondWhereOpeningGoesTo(HUMAN_TURN));
    Session session(host, clock);
    EXPECT_FALSE(session.commandEnabled(ID_GAME_REVIEW)) << "before any game";
    session.onCommand(ID_GAME_NEW);
    // The opening roll's box: the game has begun, but no move yet.
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_FALSE(session.commandEnabled(ID_GAME_REVIEW));
    session.answerBox(host.boxes.back(), true);
    EXPECT_FALSE(session.commandEnabled(ID_GAME_REVIEW)) << "no move made yet";
    session.onCommand(ID_GAME_REVIEW);
    EXPECT_EQ(host.reviewsShown, 0);
    EXPECT_FALSE(session.reviewOpen());

    std::string error;
    ASSERT_TRUE(session.openRecord(FIXTURE, error)) << error;
    EXPECT_TRUE(session.commandEnabled(ID_GAME_REVIEW)) << "a record opened with its moves";
    session.onCommand(ID_GAME_REVIEW);
    ASSERT_TRUE(session.reviewOpen());
    EXPECT_EQ(host.reviewsShown, 1);
    EXPECT_EQ(session.review().moveCount(), 9);
    // Each move in words too: the move played, and Master's where the player moved otherwise.
    EXPECT_EQ(filledIn(session.review().playedWords()),
              "The computer moved a jammer from lane 3, square 9 to lane 1, square 7.");
    EXPECT_TRUE(session.review().mastersWords().silent()) << "the computer's own move";
    bool mastersSaid = false;
    for (int32_t i = 0; i < session.review().moveCount(); ++i) {
        session.onReviewStep(i == 0 ? ReviewStep::First : ReviewStep::Next);
        const bool shown = session.review().moves()[size_t(i)].showBest;
        EXPECT_EQ(!session.review().mastersWords().silent(), shown) << i;
        if (shown) {
            EXPECT_TRUE(
                filledIn(session.review().mastersWords()).starts_with("Master's move: the "))
                << filledIn(session.review().mastersWords());
            mastersSaid = true;
        }
        EXPECT_FALSE(session.review().playedWords().silent()) << i;
    }
    EXPECT_TRUE(mastersSaid) << "the fixture has a move Master would have made otherwise";
    session.onReviewStep(ReviewStep::First);
    const int32_t shownBefore = host.reviewsShown;
    EXPECT_EQ(session.reviewPicture().width(), REVIEW_WIDTH);
    EXPECT_EQ(session.reviewPicture().height(), REVIEW_HEIGHT);

    // Each step that shows another move paints and shows the picture again; one that does not
    // leaves it.
    session.onReviewStep(ReviewStep::Previous);
    EXPECT_EQ(host.reviewsShown, shownBefore);
    session.onReviewStep(ReviewStep::Last);
    EXPECT_EQ(session.review().current(), 8);
    EXPECT_EQ(host.reviewsShown, shownBefore + 1);
    const Point first{REVIEW_CHART.left + 1, REVIEW_CHART.top + 1};
    session.onReviewClick(first.x, first.y);
    EXPECT_EQ(session.review().current(), 0);
    EXPECT_EQ(host.reviewsShown, shownBefore + 2);
    session.onReviewClick(REVIEW_CHART.left - 1, REVIEW_CHART.top + 1);
    EXPECT_EQ(session.review().current(), 0) << "beside the chart";
    session.closeReview();
    session.onReviewStep(ReviewStep::Next);
    EXPECT_EQ(host.reviewsShown, shownBefore + 2) << "a closed review takes no steps";
    EXPECT_EQ(host.reviewsHidden, 0);
}

// The review follows the game on the board: it stays while that game goes on, and closes when a
// new game or an opened one takes its place.
TEST(SessionReview, ANewOrOpenedGameClosesTheReviewOfTheOldOne) {
    ReviewHost host;
    SimulatedClock clock(testing::secondWhereOpeningGoesTo(HUMAN_TURN));
    Session session(host, clock);
    std::string error;
    ASSERT_TRUE(session.openRecord(FIXTURE, error)) << error;
    session.onCommand(ID_GAME_REVIEW);
    ASSERT_TRUE(session.reviewOpen());
    session.onCommand(ID_GAME_HINT); // the game goes on
    EXPECT_TRUE(session.reviewOpen());
    EXPECT_EQ(host.reviewsHidden, 0);
    ASSERT_TRUE(session.openRecord(FIXTURE, error)) << error;
    EXPECT_TRUE(session.reviewOpen()) << "the same game opened again is still the one reviewed";
    // The same moves begun at another time are another game.
    std::string another = FIXTURE;
    another.replace(another.find("07:12:01"), 8, "08:00:00");
    ASSERT_TRUE(session.openRecord(another, error)) << error;
    EXPECT_FALSE(session.reviewOpen()) << "another game opened";
    EXPECT_EQ(host.reviewsHidden, 1);

    session.onCommand(ID_GAME_REVIEW);
    ASSERT_TRUE(session.reviewOpen());
    session.onCommand(ID_GAME_NEW);
    while (!host.boxes.empty() && session.reviewOpen()) {
        const int32_t box = host.boxes.back();
        host.boxes.pop_back();
        session.answerBox(box, true);
    }
    EXPECT_FALSE(session.reviewOpen()) << "a new game";
    EXPECT_EQ(host.reviewsHidden, 2);
}

bool playerHasMoved(const GameRecord& record) {
    return std::any_of(
        record.entries.begin(), record.entries.begin() + record.count,
        [](const RecordEntry& e) { return e.kind == RecordKind::Move && e.side == Side::Human; });
}

// A game played to its end on a windowless session: its timers tick when told, every box is
// answered as it opens (questions by `yes`), and the player's side plays Hint's advice.
struct EndingTable {
    EndingTable() {
        host.attach(session);
        host.answer = [this](BoxKind, const std::string&, const std::string& caption) {
            if (caption == "Game Over") {
                *ended = session.game().record;
                endBoard = notationOf(session.game().state.board);
            }
            return yes;
        };
        session.onCommand(ID_LEVEL_BEGINNER);
    }
    SimulatedClock clock{testing::secondWhereOpeningGoesTo(HUMAN_TURN)};
    WindowlessHost host{clock};
    Session session{host, clock};
    bool yes = false;
    // The record as the "Game Over" box opened.
    std::unique_ptr<GameRecord> ended = std::make_unique<GameRecord>();
    std::string endBoard;

    // The review shown is of the game that ended: every move, the last leaving its end.
    void expectReviewOfTheGameThatEnded() const {
        ASSERT_TRUE(session.reviewOpen());
        ASSERT_EQ(session.review().moveCount(), ended->moves());
        EXPECT_EQ(notationOf(session.review().moves().back().after.board), endBoard);
    }

    const Game& game() const { return session.game(); }
    bool playersTurn() const {
        return game().state.gameActive == 1 && game().state.turn == HUMAN_TURN;
    }
    void computerPlays() {
        for (int32_t i = 0; i < 40 && game().state.gameActive == 1 && !playersTurn(); ++i) {
            host.tick([&](int32_t id) { session.onTimer(id); });
            clock.advance(TIMER_PERIOD_MS);
        }
    }
    void playerMoves() {
        ASSERT_TRUE(playersTurn());
        session.onCommand(ID_GAME_HINT);
        Move move = game().state.hintMove;
        if (move.isNone()) {
            forEachLegalMove(game().state.board, Side::Human, game().state.die, [&](const Move& m) {
                move = m;
                return false;
            });
        }
        if (game().state.board[move.fromLane][move.fromSquare] == JAMMER) {
            session.onLeftClick(cellIndex(move.fromLane, move.fromSquare));
            session.onLeftClick(cellIndex(move.toLane, move.toSquare));
        } else {
            session.onRightClick(cellIndex(move.fromLane, move.fromSquare));
        }
    }
    // Plays the game on the board until it ends (and the "Game Over" box is answered).
    void playToTheEnd() {
        const int64_t started = game().record.started;
        for (int32_t turn = 0; turn < 1000 && ended->count == 0; ++turn) {
            computerPlays();
            if (ended->count == 0 && playersTurn()) {
                playerMoves();
            }
        }
        ASSERT_GT(ended->count, 0) << "the game ended";
        ASSERT_EQ(ended->started, started);
    }
};

// Once a game has ended, Review Game reviews it also after a Yes to another game (or a No and
// New Game), until the player's first move in the new one; the review stays open while the new
// game goes on, and closes when yet another game begins.
TEST(SessionReview, TheGameThatEndedIsReviewedUntilThePlayersFirstMoveInTheNext) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes to another game" : "No, then New Game");
        EndingTable table;
        Session& session = table.session;
        table.yes = yes;
        session.onCommand(ID_GAME_NEW);
        table.playToTheEnd();
        if (!yes) {
            EXPECT_EQ(session.game().state.gameActive, 0);
            EXPECT_FALSE(session.reviewsFinishedGame()) << "the game that ended is on the board";
            EXPECT_TRUE(session.commandEnabled(ID_GAME_REVIEW));
            session.onCommand(ID_GAME_NEW);
        }
        ASSERT_EQ(session.game().state.gameActive, 1) << "a new game";
        ASSERT_NE(session.game().record.started, table.ended->started);
        EXPECT_FALSE(playerHasMoved(session.game().record));
        EXPECT_TRUE(session.reviewsFinishedGame());
        EXPECT_TRUE(session.commandEnabled(ID_GAME_REVIEW)) << "the new game has no move yet";
        // The new game goes on behind the menu; the game that ended is still the one reviewed.
        if (!table.playersTurn()) {
            table.computerPlays();
        }
        ASSERT_TRUE(session.commandEnabled(ID_GAME_REVIEW));
        // The review itself once: Master's judgement of a whole game takes its time.
        if (yes) {
            session.onCommand(ID_GAME_REVIEW);
            table.expectReviewOfTheGameThatEnded();
        }

        // The player's first move: the review stays, and the new game is the one to review next.
        table.playerMoves();
        EXPECT_EQ(session.reviewOpen(), yes) << "the new game goes on";
        EXPECT_FALSE(session.reviewsFinishedGame());
        table.computerPlays();
        EXPECT_EQ(session.reviewOpen(), yes);
        session.closeReview();
        session.onCommand(ID_GAME_REVIEW);
        ASSERT_TRUE(session.reviewOpen());
        EXPECT_EQ(session.review().moveCount(), session.game().record.moves());

        // Yet another game closes the review; the last one did not end, so nothing is kept.
        table.yes = true;
        session.onCommand(ID_GAME_NEW);
        EXPECT_FALSE(session.reviewOpen());
        EXPECT_FALSE(session.reviewsFinishedGame());
        EXPECT_EQ(session.commandEnabled(ID_GAME_REVIEW), session.game().record.moves() > 0);
    }
}

// What ends the review of the game that ended: another game opened, or the review of it open when
// New Game begins yet another (the game that ended may then be reviewed again).
TEST(SessionReview, AnOpenedGameOrANewOneTakesThePlaceOfTheGameThatEnded) {
    EndingTable table;
    Session& session = table.session;
    table.yes = true;
    session.onCommand(ID_GAME_NEW);
    table.playToTheEnd();
    ASSERT_TRUE(session.reviewsFinishedGame());
    session.onCommand(ID_GAME_REVIEW);
    table.expectReviewOfTheGameThatEnded();
    table.computerPlays();
    session.onCommand(ID_GAME_NEW); // "Quit this game?" answered Yes
    EXPECT_FALSE(session.reviewOpen()) << "the review followed the game on the board";
    EXPECT_TRUE(session.reviewsFinishedGame()) << "no move of the player since the game ended";
    table.computerPlays();
    EXPECT_TRUE(session.commandEnabled(ID_GAME_REVIEW));

    // A game opened is the one to review, even before the player's first move in it.
    std::string opened = FIXTURE;
    opened = opened.substr(0, opened.find("roll human 5\n")) + "end\n";
    std::string error;
    ASSERT_TRUE(session.openRecord(opened, error)) << error;
    EXPECT_FALSE(session.reviewsFinishedGame());
    session.onCommand(ID_GAME_REVIEW);
    ASSERT_TRUE(session.reviewOpen());
    EXPECT_EQ(session.review().moveCount(), 1) << "the game opened";
}

// This follows the FNV-1a scheme, but takes in a whole pixel at a time instead of a byte. The
// order of the pixels counts, so a shifted picture gives another value. The multiplication is
// meant to overflow, which is well defined for unsigned numbers.
uint64_t fnv(const Bitmap& picture) {
    uint64_t hash = 14695981039346656037ull;
    for (int32_t y = 0; y < picture.height(); ++y) {
        for (int32_t x = 0; x < picture.width(); ++x) {
            hash = (hash ^ picture.pixel(x, y)) * 1099511628211ull;
        }
    }
    return hash;
}

// The artwork, like the font below, is loaded once at first use and lives until the program ends,
// so the painters may hold on to the reference.
const Artwork& artwork() {
    static const Artwork loaded = loadArtwork();
    return loaded;
}
const Font& font() {
    static const Font loaded = loadFont();
    return loaded;
}

// The bitmap goes in without a size and `paintReview` sets it up, which is why a test checks its
// width and height afterwards.
Bitmap reviewPicture(const GameReview& review, int32_t current) {
    Bitmap picture;
    paintReview(picture, artwork(), font(), review.moves(), current, review.summary(),
                ReviewTexts{});
    return picture;
}

// Writes the picture as a PPM file where VEXLO_REVIEW_PPM names one, to look at it.
void keepToLookAt(const Bitmap& picture) {
    const char* path = std::getenv("VEXLO_REVIEW_PPM");
    // An unset variable and a file that cannot be opened end the same way, with no picture and no
    // failure, as this is only an aid for looking. Binary mode matters: on Windows, text mode
    // would add bytes to the pixel data.
    FILE* out = path != nullptr ? std::fopen(path, "wb") : nullptr;
    if (out == nullptr) {
        return;
    }
    // A P6 file is this short text header followed by three bytes for each pixel, red, green and
    // blue, row by row from the top.
    std::fprintf(out, "P6\n%d %d\n255\n", picture.width(), picture.height());
    for (int32_t y = 0; y < picture.height(); ++y) {
        for (int32_t x = 0; x < picture.width(); ++x) {
            const Pixel p = picture.pixel(x, y);
            std::fputc(int(redOf(p)), out);
            std::fputc(int(greenOf(p)), out);
            std::fputc(int(blueOf(p)), out);
        }
    }
    std::fclose(out);
}

// The board of each move is the game's own full repaint of the position the move left, but for
// the hint marks on Master's move where the player chose another.
TEST(ReviewPicture, TheBoardIsTheGamesPictureOfThePositionWithMastersMoveMarked) {
    const GameReview review(fixtureAnalysis());
    // Counts the moves with marks, so the test cannot pass on a fixture in which no mark is ever
    // drawn.
    int32_t marked = 0;
    for (int32_t i = 0; i < review.moveCount(); ++i) {
        SCOPED_TRACE(i);
        const ReviewMove& move = review.moves()[static_cast<size_t>(i)];
        const Bitmap picture = reviewPicture(review, i);
        ASSERT_EQ(picture.width(), REVIEW_WIDTH);
        ASSERT_EQ(picture.height(), REVIEW_HEIGHT);
        // The reference picture is made by the game's own presentation from the state the review
        // builds for this move. Any difference then lies in how the review draws the board.
        GameState state = reviewBoardState(move);
        Bitmap surface(CLIENT_WIDTH, CLIENT_HEIGHT);
        NullWindow window;
        SurfacePresentation game(artwork(), surface, state, state.board, window);
        game.onPaint();
        // The marks, where Master's move is shown: its origin, and a jammer's destination.
        std::vector<Rect> marks;
        // A mark is a square of MARK_SIZE pixels, set off from the cell's top left corner by
        // HINT_OFFSET. The right and bottom edges lie just outside it.
        const auto markOn = [&marks](int32_t lane, int32_t square) {
            const Rect cell = cellRect(lane, square);
            marks.push_back(Rect{cell.left + HINT_OFFSET.x, cell.top + HINT_OFFSET.y,
                                 cell.left + HINT_OFFSET.x + MARK_SIZE,
                                 cell.top + HINT_OFFSET.y + MARK_SIZE});
        };
        if (move.showBest) {
            ++marked;
            markOn(move.best.fromLane, move.best.fromSquare);
            // A runner gets a mark on its origin only, and so does a move off the board, which has
            // no destination cell. The board looked at is the one after the move made: a jammer
            // that has left its cell leaves no runner there, so its destination is still expected
            // to be marked.
            if (move.after.board[move.best.fromLane][move.best.fromSquare] != HUMAN_RUNNER &&
                move.best.toSquare != HUMAN_BEAR_OFF_SQUARE) {
                markOn(move.best.toLane, move.best.toSquare);
            }
        }
        int32_t differing = 0;
        int32_t red = 0;
        // Everything but the race counts, which the review leaves out.
        for (int32_t y = 0; y < BOARD_PICTURE_HEIGHT; ++y) {
            for (int32_t x = BOARD_LEFT; x < CLIENT_WIDTH; ++x) {
                // Pixels inside a mark are kept out of the comparison, since the game's picture
                // has none there. They are counted by colour instead.
                const bool inMark = std::any_of(marks.begin(), marks.end(),
                                                [&](const Rect& r) { return r.contains(x, y); });
                if (inMark) {
                    red += picture.pixel(x, y) == rgb(255, 24, 24) ? 1 : 0;
                } else if (picture.pixel(x, y) != surface.pixel(x, y)) {
                    ++differing;
                }
            }
        }
        EXPECT_EQ(differing, 0);
        // The limit is for the marks together: two marks need at least 18 pixels of the exact red,
        // and a move without marks needs none.
        EXPECT_GE(red, static_cast<int32_t>(marks.size()) * 9) << "each mark a red dot";
    }
    EXPECT_GT(marked, 0) << "the fixture has a player's move other than Master's";
}

// The whole picture, texts and chart included, is pinned: the desktop and the browser show these
// pixels. The fixture's boards with judgements written here, so the figures depend on the
// painters alone and not on Master's weights. A change to the review's look changes them
// (VEXLO_REVIEW_PPM=file.ppm writes the picture of move 4 to look at).
TEST(ReviewPicture, TheFixtureGamesPicturesAreTheOnesBothFrontendsShow) {
    const GameReview analysed(fixtureAnalysis());
    std::vector<ReviewMove> moves(analysed.moves().begin(), analysed.moves().end());
    struct Judged {
        float playerChance;
        float loss;
        int32_t moveClass;
        Move best;
    };
    // Alternately the computer's and the player's moves, the computer first.
    const Judged judged[] = {
        {0.45f, 0, 0, {}}, {0.47f, 0.013f, 0, {3, 2, 3, 6}},
        {0.40f, 0, 0, {}}, {0.31f, 0.12f, 2, {5, 2, 5, 5}},
        {0.33f, 0, 0, {}}, {0.08f, 0.25f, 3, {6, 2, 0, 0}},
        {0.10f, 0, 0, {}}, {0.12f, 0.055f, 1, {2, 2, 2, 3}},
        {0.97f, 0, 0, {}},
    };
    ASSERT_EQ(moves.size(), std::size(judged));
    for (size_t i = 0; i < moves.size(); ++i) {
        moves[i].playerChance = judged[i].playerChance;
        moves[i].loss = judged[i].loss;
        moves[i].moveClass = judged[i].moveClass;
        moves[i].best = judged[i].best;
        moves[i].showBest = !judged[i].best.isNone();
    }
    const ReviewSummary summary{0.11f, {1, 1, 1, 1}, -0.125f, 0.0625f};
    const auto picture = [&](int32_t current) {
        Bitmap out;
        paintReview(out, artwork(), font(), moves, current, summary, ReviewTexts{});
        return out;
    };
    keepToLookAt(picture(3));
    struct Case {
        int32_t move;
        uint64_t hash;
    };
    const Case cases[] = {
        {3, 12692189465186942393ull}, {0, 2105128290413702950ull}, {8, 12637686949582920970ull}};
    for (const Case& c : cases) {
        EXPECT_EQ(fnv(picture(c.move)), c.hash) << "move " << c.move;
    }
    // The current move's column is lit, and no other.
    const Bitmap first = picture(0);
    const Bitmap last = picture(8);
    const int32_t top = REVIEW_CHART.top + 1;
    EXPECT_NE(first.pixel(REVIEW_CHART.left + 1, top), last.pixel(REVIEW_CHART.left + 1, top));
    EXPECT_NE(first.pixel(REVIEW_CHART.right - 2, top), last.pixel(REVIEW_CHART.right - 2, top));
    EXPECT_EQ(first.pixel(REVIEW_CHART.left + 1, top), last.pixel(REVIEW_CHART.right - 2, top));
}

// The chart's scale in its margin: 100 % at its top, 50 % at its middle line, 0 % at its bottom,
// each label whole in the margin in every language's form of a percentage.
TEST(ReviewPicture, TheChartsScaleStandsInItsMarginAtZeroHalfAndWhole) {
    const GameReview review(fixtureAnalysis());
    for (const char* percent : {"%1%", "%1 %"}) {
        SCOPED_TRACE(percent);
        ReviewTexts texts;
        texts.percent = percent;
        Bitmap picture;
        paintReview(picture, artwork(), font(), review.moves(), 0, review.summary(), texts);
        const std::string widest[] = {"100"};
        EXPECT_LE(textWidth(font(), fillText(percent, widest)) + 4, REVIEW_CHART.left)
            << "the widest label fits the margin";
        // Each label's rows of ink, left of the ticks: at the top, the middle and the bottom.
        const auto inkRows = [&](int32_t top, int32_t bottom) {
            int32_t first = -1;
            int32_t last = -1;
            for (int32_t y = top; y < bottom; ++y) {
                for (int32_t x = 0; x < REVIEW_CHART.left - 4; ++x) {
                    if (picture.pixel(x, y) != BLACK) {
                        first = first < 0 ? y : first;
                        last = y;
                        break;
                    }
                }
            }
            return std::pair{first, last};
        };
        const int32_t half = (REVIEW_CHART.top + REVIEW_CHART.bottom) / 2;
        const auto [topFirst, topLast] = inkRows(REVIEW_CHART.top - 4, REVIEW_CHART.top + 14);
        const auto [halfFirst, halfLast] = inkRows(half - 10, half + 10);
        const auto [bottomFirst, bottomLast] =
            inkRows(REVIEW_CHART.bottom - 14, REVIEW_CHART.bottom + 2);
        EXPECT_LE(std::abs(topFirst - REVIEW_CHART.top), 1) << topFirst;
        EXPECT_LE(std::abs((halfFirst + halfLast) / 2 - half), 1) << halfFirst << ".." << halfLast;
        EXPECT_LE(std::abs(bottomLast - (REVIEW_CHART.bottom - 1)), 1) << bottomLast;
        EXPECT_LT(topLast, halfFirst);
        EXPECT_LT(halfLast, bottomFirst);
    }
}

TEST(ReviewPicture, TheChartsColumnsCoverItAndEachClickFindsItsMove) {
    struct Case {
        int32_t x, y, moves, found;
    };
    const int32_t inside = REVIEW_CHART.top + 3;
    const Case cases[] = {
        {REVIEW_CHART.left, inside, 9, 0},
        {REVIEW_CHART.right - 1, inside, 9, 8},
        {REVIEW_CHART.left - 1, inside, 9, -1},
        {REVIEW_CHART.right, inside, 9, -1},
        {REVIEW_CHART.left + 10, REVIEW_CHART.top - 1, 9, -1},
        {REVIEW_CHART.left + 10, REVIEW_CHART.bottom, 9, -1},
        {REVIEW_CHART.left + 63, inside, 9, 0}, // 578 / 9 = 64.2: column 1 starts 64 in
        {REVIEW_CHART.left + 64, inside, 9, 1},
        {REVIEW_CHART.right - 1, inside, 1000, 999}, // more moves than pixels
        {REVIEW_CHART.left + 5, inside, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reviewMoveAt(c.x, c.y, c.moves), c.found)
            << c.x << "," << c.y << " of " << c.moves;
    }
}

// The chart alone, as a page lays it out for a small screen: in the picture's own frame it is the
// picture's chart pixel for pixel, and at any other size each column is its move's, found again
// by its own left edge, with the current one lit.
TEST(ReviewPicture, TheChartAloneIsThePicturesAtItsFrameAndFitsAnyOther) {
    const GameReview review(fixtureAnalysis());
    const auto moves = review.moves();
    const auto n = static_cast<int32_t>(moves.size());
    ASSERT_GT(n, 2);
    const Bitmap picture = reviewPicture(review, 1);
    Bitmap alone(REVIEW_WIDTH, REVIEW_HEIGHT, BLACK);
    paintReviewChart(alone, moves, 1, REVIEW_CHART_FRAME);
    int32_t differing = 0;
    for (int32_t y = REVIEW_CHART.top; y < REVIEW_CHART.bottom + 6; ++y) {
        for (int32_t x = REVIEW_CHART.left; x < REVIEW_CHART.right; ++x) {
            differing += alone.pixel(x, y) != picture.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);

    struct Size {
        int32_t width, height;
    };
    for (const Size size : {Size{1146, 288}, Size{350, 96}, Size{n, 40}}) {
        SCOPED_TRACE(size.width);
        const ReviewChartFrame frame{Rect{0, 0, size.width, size.height - 9}, 3, 6};
        const int32_t current = n - 1;
        Bitmap chart(size.width, size.height, BLACK);
        paintReviewChart(chart, moves, current, frame);
        for (int32_t i = 0; i < n; ++i) {
            const int32_t left = reviewChartColumnLeft(frame.bars, i, n);
            EXPECT_EQ(reviewChartMoveAt(frame.bars, left, n), i);
        }
        EXPECT_EQ(reviewChartMoveAt(frame.bars, size.width - 1, n), n - 1);
        EXPECT_EQ(reviewChartMoveAt(frame.bars, size.width, n), -1);
        EXPECT_EQ(reviewChartMoveAt(frame.bars, -1, n), -1);
        // The top row is the chart's background but in the current move's column.
        const int32_t litFrom = reviewChartColumnLeft(frame.bars, current, n);
        EXPECT_NE(chart.pixel(litFrom, 0), chart.pixel(0, 0));
        EXPECT_EQ(chart.pixel(size.width - 1, 0), chart.pixel(litFrom, 0));
        EXPECT_NE(chart.pixel(0, 0), BLACK);
    }
}

TEST(ReviewText, LatinOneDrawsAndEverythingElseIsAQuestionMark) {
    const Font& f = font();
    // Each text is drawn on a fresh black strip of the same size and place, so comparing two
    // strips compares the glyphs pixel by pixel.
    const auto drawn = [&](std::string_view text) {
        Bitmap b(60, TEXT_LINE_HEIGHT, BLACK);
        drawText(b, f, 2, 0, text, WHITE);
        return b;
    };
    EXPECT_NE(drawn("e"), drawn("\xC3\xA9")) << "é has its accent";
    EXPECT_NE(drawn("\xC3\x9F"), drawn("?")) << "ß is in the font";
    // The three bytes of this character make one question mark, not three. The same holds for the
    // two bytes of the sequence cut short below.
    EXPECT_EQ(drawn("\xE2\x82\xAC"), drawn("?")) << "the euro sign is beyond Latin-1";
    EXPECT_EQ(drawn("\xFF"), drawn("?")) << "a broken sequence";
    EXPECT_EQ(drawn("\xE2\x82"), drawn("?")) << "a sequence cut short";
    EXPECT_EQ(drawn(""), Bitmap(60, TEXT_LINE_HEIGHT, BLACK));
    EXPECT_EQ(textWidth(f, "\xC3\xA4\xC3\xB6\xC3\xBC"),
              textWidth(f, "a") + textWidth(f, "o") + textWidth(f, "u"))
        << "the umlauts keep their letters' advances";
    // The "!" must still be read after the replaced character, so decoding goes on at the right
    // byte. Width and drawing have to treat such characters alike, or centred and right-aligned
    // text would be out of place.
    EXPECT_EQ(textWidth(f, "\xE2\x82\xAC!"), textWidth(f, "?!"));
    Bitmap b(60, TEXT_LINE_HEIGHT, BLACK);
    // `drawText` returns the x position where the text ends, here the start 5 plus the width, so a
    // caller can go on drawing from there.
    EXPECT_EQ(drawText(b, f, 5, 0, "Vexlo", WHITE), 5 + textWidth(f, "Vexlo"));
}

TEST(ReviewText, PlaceholdersAreFilledInAndTheRestKept) {
    // Placeholders count from 1, the values from 0: %1 takes the first value and %2 the second.
    const std::string two[] = {"12", "60"};
    EXPECT_EQ(fillText("Move %1 of %2", two), "Move 12 of 60");
    // Order in the text is free, which translations need. %3 has no value here and stays as
    // written, as does a percent sign with no digit after it.
    EXPECT_EQ(fillText("%2/%1 %3 100%", two), "60/12 %3 100%");
    // The percent sign right after %2 is ordinary text, so "%2%" becomes "60%".
    EXPECT_EQ(fillText("Zug %1 von %2%", two), "Zug 12 von 60%");
}

// The picture's words as a screen reader and a page's text have them: sentences, where the
// picture sets its items apart by room and colour.
TEST(ReviewText, TheWordsReadAsSentences) {
    std::vector<ReviewMove> moves(3);
    moves[0].side = Side::Human;
    moves[0].die = 0;
    moves[0].moveClass = 1;
    moves[0].loss = 0.064f;
    moves[0].showBest = true;
    moves[0].playerChance = 0.4f;
    moves[1].side = Side::Computer;
    moves[1].die = 3;
    moves[1].passed = true;
    moves[1].playerChance = 0.45f;
    moves[2].side = Side::Human;
    moves[2].die = 5;
    moves[2].playerChance = 0.5f;
    ReviewSummary summary;
    summary.averageLoss = 0.0213f;
    summary.classes = {2, 1, 0, 0};
    summary.playerLuck = 0.05f;
    summary.computerLuck = -0.012f;
    const std::string summaryWords =
        "Your accuracy: 2.1 points lost a move on average.\n"
        "Inaccuracies: 1, Mistakes: 0, Blunders: 0. Luck of the dice: you +5.0, the computer "
        "-1.2.\n";
    const ReviewTexts english;
    ReviewTexts german;
    german.moveOf = "Zug %1 von %2";
    german.playerMoved = "Sie, W\xC3\xBCrfel %1";
    german.good = "guter Zug";
    german.chance = "Ihre Gewinnchance: %1 %";
    german.counts = "Ungenauigkeiten: %1   Fehler: %2   Grobe Fehler: %3";
    struct Case {
        int32_t shown;
        const ReviewTexts& texts;
        std::string words;
    };
    const Case cases[] = {
        {0, english,
         "Move 1 of 3: You, die 1, inaccuracy (6.4 points lost).\n"
         "Your win chance: 40%. Master's move is marked on the board.\n" +
             summaryWords},
        {1, english,
         "Move 2 of 3: Computer, die 4, no move.\nYour win chance: 45%.\n" + summaryWords},
        {2, german,
         "Zug 3 von 3: Sie, W\xC3\xBCrfel 6, guter Zug.\nIhre Gewinnchance: 50 %.\n"
         "Your accuracy: 2.1 points lost a move on average.\n"
         "Ungenauigkeiten: 1, Fehler: 0, Grobe Fehler: 0. Luck of the dice: you +5.0, the "
         "computer -1.2.\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reviewWords(moves, c.shown, summary, c.texts), c.words) << c.shown;
    }
}

} // namespace
} // namespace vexlo
