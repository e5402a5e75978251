// SPDX-License-Identifier: GPL-3.0-or-later
// The review of a game: the model's steps through the moves, what it takes from the analysis,
// the enabling of Review Game in the session, and the picture the review painter draws for a
// short fixture game.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/menu.h"
#include "core/notation.h"
#include "core/step.h"
#include "session/game_review.h"
#include "session/record_replay.h"
#include "session/session.h"
#include "tests/opening_seconds.h"
#include "ui/board_painter.h"
#include "ui/canvas.h"
#include "ui/panel_painter.h"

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

const GameAnalysis& fixtureAnalysis() {
    static const GameAnalysis analysis = [] {
        const auto record = std::make_unique<GameRecord>();
        std::string error;
        GameAnalysis out;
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
        if (i + 1 < analysis.moves.size()) {
            NoReport quiet;
            handOver(after, analysed.side, analysis.moves[i + 1].die, quiet);
            EXPECT_EQ(notationOf(after.board), notationOf(analysis.moves[i + 1].from.board));
        }
        const bool player = analysed.side == Side::Human;
        EXPECT_FLOAT_EQ(move.playerChance,
                        player ? analysed.playedChance : 1.0f - analysed.playedChance);
        EXPECT_EQ(move.showBest, player && analysed.best != analysed.played);
        EXPECT_EQ(move.moveClass, player ? static_cast<int32_t>(analysed.moveClass) : 0);
    }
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
        EXPECT_EQ(review.step(c.step), c.from != c.to) << c.what;
        EXPECT_EQ(review.current(), c.to) << c.what;
    }
    GameReview review(fixtureAnalysis());
    EXPECT_TRUE(review.goTo(6));
    EXPECT_FALSE(review.goTo(6)) << "the move shown already";
    EXPECT_TRUE(review.goTo(100));
    EXPECT_EQ(review.current(), 8);
    EXPECT_TRUE(review.goTo(-3));
    EXPECT_EQ(review.current(), 0);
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

    std::vector<int32_t> boxes;
    int32_t reviewsShown = 0;
};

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
    EXPECT_EQ(session.reviewPicture().width(), REVIEW_WIDTH);
    EXPECT_EQ(session.reviewPicture().height(), REVIEW_HEIGHT);

    // Each step that shows another move paints and shows the picture again; one that does not
    // leaves it.
    session.onReviewStep(ReviewStep::Previous);
    EXPECT_EQ(host.reviewsShown, 1);
    session.onReviewStep(ReviewStep::Last);
    EXPECT_EQ(session.review().current(), 8);
    EXPECT_EQ(host.reviewsShown, 2);
    const Point first{REVIEW_CHART.left + 1, REVIEW_CHART.top + 1};
    session.onReviewClick(first.x, first.y);
    EXPECT_EQ(session.review().current(), 0);
    EXPECT_EQ(host.reviewsShown, 3);
    session.onReviewClick(REVIEW_CHART.left - 1, REVIEW_CHART.top + 1);
    EXPECT_EQ(session.review().current(), 0) << "beside the chart";
    session.closeReview();
    session.onReviewStep(ReviewStep::Next);
    EXPECT_EQ(host.reviewsShown, 3) << "a closed review takes no steps";
}

TEST(ReviewPicture, Dump) {
    const char* path = std::getenv("VEXLO_REVIEW_PPM");
    if (path == nullptr) {
        GTEST_SKIP();
    }
    const GameReview review(fixtureAnalysis());
    const Artwork art = loadArtwork();
    const Font font = loadFont();
    Bitmap picture;
    paintReview(picture, art, font, review.moves(), std::atoi(std::getenv("VEXLO_REVIEW_MOVE")),
                review.summary(), ReviewTexts{});
    FILE* out = std::fopen(path, "wb");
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

} // namespace
} // namespace vexlo
