// SPDX-License-Identifier: GPL-3.0-or-later
// The entry points the page's script calls: one web frame on a browser page, started once the
// module has loaded. Every other entry reports one event of the page to the frame.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/menu.h"
#include "core/pointer.h"
#include "core/record.h"
#include "session/board_cursor.h"
#include "session/record_replay.h"
#include "session/spoken_game.h"
#include "ui/about_text.h"
#include "ui/artwork.h"
#include "ui/layout.h"
#include "ui/review_painter.h"
#include "ui/surface_presentation.h"
#include "web/browser_page.h"
#include "web/cell_words.h"
#include "web/menu_json.h"
#include "web/rgba.h"
#include "web/web_frame.h"

namespace {

using vexlo::web::WebFrame;

struct Program {
    vexlo::web::BrowserPage page;
    vexlo::SystemClock systemClock;
    std::unique_ptr<vexlo::SimulatedClock> fixedClock;
    std::unique_ptr<WebFrame> frame;
    vexlo::Bitmap logo;
    std::vector<uint8_t> logoRgba;
    std::string menu;
    std::string record;      // the last record text handed to the page
    std::string recordError; // why the last record opened was refused
    std::string cellWords; // the last cell's, Hint's, panels' or review's words handed to the page
    vexlo::RecordFollower follower; // the record as last told to the live region
    std::string sentences;          // the last sentences handed to the page
    std::vector<uint8_t> recordIn;
    vexlo::Bitmap reviewChart; // the review's chart at the page's size for a small screen
    std::vector<uint8_t> reviewChartRgba;
};

Program& program() {
    static Program p;
    return p;
}

WebFrame& frame() {
    return *program().frame;
}

// The review's chart at the page's size, no larger than this (the module's memory does not
// grow), the bars above a strip for the marks of the player's weaker moves.
constexpr int REVIEW_CHART_MOST = 1280;
constexpr int REVIEW_CHART_HIGHEST = 256;

vexlo::ReviewChartFrame pageChartFrame(int width, int height) {
    const int32_t markGap = std::max(1, height / 48);
    const int32_t markHeight = 2 * markGap;
    // A gap between columns five pixels wide or more.
    return {vexlo::Rect{0, 0, width, height - markGap - markHeight}, markGap, markHeight,
            width / 5};
}

} // namespace

extern "C" {

// Starts the game with the title picture. A clock of 0 or more fixes the calendar clock at that
// second, moving on only at a wait for the next second, so a test can replay a game exactly;
// a negative one uses the real clock.
EMSCRIPTEN_KEEPALIVE void vexlo_start(int clockSeconds) {
    Program& p = program();
    if (p.frame) {
        return;
    }
    if (clockSeconds >= 0) {
        p.fixedClock = std::make_unique<vexlo::SimulatedClock>(clockSeconds);
        vexlo::SimulatedClock* fixed = p.fixedClock.get();
        p.frame =
            std::make_unique<WebFrame>(p.page, *fixed, [fixed] { fixed->waitForNextSecond(); });
    } else {
        p.frame = std::make_unique<WebFrame>(p.page, p.systemClock);
    }
    frame().start();
}

EMSCRIPTEN_KEEPALIVE void vexlo_timer(int id) {
    frame().onTimer(id);
}

EMSCRIPTEN_KEEPALIVE void vexlo_left_button_up(int x, int y) {
    frame().onLeftButtonUp(x, y);
}

// A left button release made with `pointer`: 0 the mouse, 1 a touch (a tap; a held finger is the
// right button), 2 a key. Only the advice to use the right button changes with it; any other
// number is taken as the mouse.
EMSCRIPTEN_KEEPALIVE void vexlo_left_button_up_by(int x, int y, int pointer) {
    const auto by = pointer == int(vexlo::Pointer::Touch)      ? vexlo::Pointer::Touch
                    : pointer == int(vexlo::Pointer::Keyboard) ? vexlo::Pointer::Keyboard
                                                               : vexlo::Pointer::Mouse;
    frame().onLeftButtonUp(x, y, by);
}

EMSCRIPTEN_KEEPALIVE void vexlo_right_button_up(int x, int y) {
    frame().onRightButtonUp(x, y);
}

// The board's keys: 0 left, 1 right, 2 up, 3 down, 4 Space, 5 Return, `repeated` 1 for a key
// held down; any other key is none.
EMSCRIPTEN_KEEPALIVE void vexlo_key(int key, int repeated) {
    if (key >= 0 && key < vexlo::BOARD_KEYS) {
        frame().onKey(static_cast<vexlo::BoardKey>(key), repeated != 0);
    }
}

// A button or a finger pressed on the board: the keyboard's cursor hides.
EMSCRIPTEN_KEEPALIVE void vexlo_button_down() {
    frame().onButtonDown();
}

// A screen reader activated the cell of the page's grid at (lane, square).
EMSCRIPTEN_KEEPALIVE void vexlo_activate_cell(int lane, int square) {
    frame().activateCell(lane, square);
}

// The keyboard's cursor: whether it is shown, its lane and square, then the bands of its frame,
// each left, top, right, bottom (both exclusive) and colour (0xRRGGBB), filled in order over the
// picture, then the inside of the last (left, top, right, bottom), where the picture shows
// again. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const int32_t* vexlo_cursor() {
    static std::array<int32_t, 3 + 5 * 3 + 4> cursor;
    const vexlo::BoardCursor& c = frame().cursor();
    cursor[0] = c.shown() ? 1 : 0;
    cursor[1] = c.lane();
    cursor[2] = c.square();
    size_t at = 3;
    for (const vexlo::CursorBand& band : c.frame()) {
        for (const int32_t v : {band.rect.left, band.rect.top, band.rect.right, band.rect.bottom,
                                static_cast<int32_t>(band.colour)}) {
            cursor[at++] = v;
        }
    }
    const vexlo::Rect inside = c.inside();
    for (const int32_t v : {inside.left, inside.top, inside.right, inside.bottom}) {
        cursor[at++] = v;
    }
    return cursor.data();
}

EMSCRIPTEN_KEEPALIVE void vexlo_command(int id) {
    frame().onCommand(id);
}

EMSCRIPTEN_KEEPALIVE int vexlo_command_enabled(int id) {
    return frame().commandEnabled(id) ? 1 : 0;
}

// Whether a check item of the menu carries its mark: the chosen level, and Quick (40015) while
// it is on.
EMSCRIPTEN_KEEPALIVE int vexlo_command_checked(int id) {
    return frame().session().commandChecked(id) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int vexlo_level() {
    return frame().currentLevel();
}

EMSCRIPTEN_KEEPALIVE void vexlo_answer_box(int box, int yes) {
    frame().answerBox(box, yes != 0);
}

EMSCRIPTEN_KEEPALIVE void vexlo_wait_over(int wait) {
    frame().waitOver(wait);
}

// Whether a game is in progress (1) or none is (0: before the first, or once one is over).
EMSCRIPTEN_KEEPALIVE int vexlo_game_active() {
    return frame().game().state.gameActive;
}

// Whose turn it is (0 none, 111 the player, 444 the computer).
EMSCRIPTEN_KEEPALIVE int vexlo_turn() {
    return frame().game().state.turn;
}

EMSCRIPTEN_KEEPALIVE const uint8_t* vexlo_picture() {
    return frame().rgba();
}

// The review (Review Game): its picture, REVIEW_WIDTH x REVIEW_HEIGHT RGBA bytes (looked up again
// each time the page is told it is new), the steps through it (0 first, 1 previous, 2 next,
// 3 last), a click on its picture in its own pixels, and its closing.
EMSCRIPTEN_KEEPALIVE const uint8_t* vexlo_review_picture() {
    return frame().reviewRgba();
}

EMSCRIPTEN_KEEPALIVE int vexlo_review_width() {
    return vexlo::REVIEW_WIDTH;
}

EMSCRIPTEN_KEEPALIVE int vexlo_review_height() {
    return vexlo::REVIEW_HEIGHT;
}

EMSCRIPTEN_KEEPALIVE void vexlo_review_step(int step) {
    if (step >= 0 && step <= 3) {
        frame().onReviewStep(static_cast<vexlo::ReviewStep>(step));
    }
}

EMSCRIPTEN_KEEPALIVE void vexlo_review_click(int x, int y) {
    frame().onReviewClick(x, y);
}

// The words of the review's picture as plain text, a sentence a line. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vexlo_review_words() {
    Program& p = program();
    p.cellWords = frame().session().reviewWords();
    return p.cellWords.c_str();
}

// The move shown in words, a sentence a line: the move played, Master's where the player moved
// otherwise, and whether it was Hint's advice. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vexlo_review_move_words() {
    Program& p = program();
    p.cellWords.clear();
    for (const vexlo::Spoken& spoken : frame().session().review().moveInWords()) {
        p.cellWords += vexlo::filledIn(spoken) + "\n";
    }
    return p.cellWords.c_str();
}

// The review's chart alone, for a screen too narrow for the picture: `width` x `height` RGBA
// bytes in the page's own device pixels, valid until the next call.
EMSCRIPTEN_KEEPALIVE const uint8_t* vexlo_review_chart(int width, int height) {
    Program& p = program();
    width = std::clamp(width, 1, REVIEW_CHART_MOST);
    height = std::clamp(height, 8, REVIEW_CHART_HIGHEST);
    if (p.reviewChart.width() != width || p.reviewChart.height() != height) {
        p.reviewChart = vexlo::Bitmap(width, height, vexlo::BLACK);
    }
    const vexlo::GameReview& review = frame().session().review();
    vexlo::paintReviewChart(p.reviewChart, review.moves(), review.current(),
                            pageChartFrame(width, height));
    p.reviewChartRgba.resize(static_cast<size_t>(width) * height * 4);
    vexlo::web::copyRgba(p.reviewChart, vexlo::Rect{0, 0, width, height}, p.reviewChartRgba.data());
    return p.reviewChartRgba.data();
}

// The point of the review's picture, x then y, of the move whose column holds x of that chart
// `width` pixels wide, for vexlo_review_click; -1 where no move's column is.
EMSCRIPTEN_KEEPALIVE int vexlo_review_chart_x(int x, int width) {
    const vexlo::Rect bars{0, 0, std::clamp(width, 1, REVIEW_CHART_MOST), 1};
    const int32_t moves = frame().session().review().moveCount();
    const int32_t move = vexlo::reviewChartMoveAt(bars, x, moves);
    return move < 0 ? -1 : vexlo::reviewChartColumnLeft(vexlo::REVIEW_CHART, move, moves);
}

EMSCRIPTEN_KEEPALIVE int vexlo_review_chart_y() {
    return vexlo::REVIEW_CHART.top;
}

EMSCRIPTEN_KEEPALIVE void vexlo_slice() {
    frame().onSlice();
}

EMSCRIPTEN_KEEPALIVE void vexlo_cancel_analysis() {
    frame().cancelAnalysis();
}

EMSCRIPTEN_KEEPALIVE void vexlo_review_close() {
    frame().closeReview();
}

// The size of the surface that picture holds, so the page's canvas need not repeat it.
EMSCRIPTEN_KEEPALIVE int vexlo_surface_width() {
    return vexlo::CLIENT_WIDTH;
}

EMSCRIPTEN_KEEPALIVE int vexlo_surface_height() {
    return vexlo::CLIENT_HEIGHT;
}

// The board's cells, for the grid a screen reader reads: lanes 1..vexlo_lanes() across and
// squares 1..vexlo_squares() up the board.
EMSCRIPTEN_KEEPALIVE int vexlo_lanes() {
    return vexlo::LANES;
}

EMSCRIPTEN_KEEPALIVE int vexlo_squares() {
    return vexlo::SQUARES;
}

// One cell in surface pixels: left, top, right and bottom (both exclusive), then the point a
// click on it lands at. Valid until the next call; a lane or square off the board is taken as
// the nearest on it.
EMSCRIPTEN_KEEPALIVE const int32_t* vexlo_cell(int lane, int square) {
    static std::array<int32_t, 6> cell;
    lane = std::clamp(lane, 1, vexlo::LANES);
    square = std::clamp(square, 1, vexlo::SQUARES);
    const vexlo::Rect& rect = vexlo::cellRects[size_t(vexlo::cellIndex(lane, square))];
    const vexlo::Point centre = vexlo::cellCentre(lane, square);
    cell = {rect.left, rect.top, rect.right, rect.bottom, centre.x, centre.y};
    return cell.data();
}

// What one cell holds, in words, for the page's grid that a screen reader reads: "lane 3,
// square 5: your runner, can move to square 9". Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vexlo_cell_words(int lane, int square) {
    Program& p = program();
    p.cellWords = vexlo::web::cellWords(frame().game().state, lane, square);
    return p.cellWords.c_str();
}

// What the panels beside the board show, the dice first, in words; empty before the first game.
EMSCRIPTEN_KEEPALIVE const char* vexlo_score_words() {
    Program& p = program();
    p.cellWords = vexlo::web::scoreWords(frame().game().record, frame().game().state);
    return p.cellWords.c_str();
}

// The About box emblem as RGBA, with its size.
EMSCRIPTEN_KEEPALIVE const uint8_t* vexlo_logo() {
    Program& p = program();
    if (p.logoRgba.empty()) {
        p.logo = vexlo::loadLogo();
        p.logoRgba = vexlo::web::toRgba(p.logo);
    }
    return p.logoRgba.data();
}

EMSCRIPTEN_KEEPALIVE int vexlo_logo_width() {
    vexlo_logo();
    return program().logo.width();
}

EMSCRIPTEN_KEEPALIVE int vexlo_logo_height() {
    vexlo_logo();
    return program().logo.height();
}

EMSCRIPTEN_KEEPALIVE const char* vexlo_menu() {
    Program& p = program();
    if (p.menu.empty()) {
        p.menu = vexlo::web::menuJson();
    }
    return p.menu.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* vexlo_about_caption() {
    return vexlo::ABOUT_CAPTION_TEXT;
}

EMSCRIPTEN_KEEPALIVE const char* vexlo_about_notice() {
    return vexlo::ABOUT_NOTICE_TEXT;
}

EMSCRIPTEN_KEEPALIVE const char* vexlo_about_web_address() {
    return vexlo::ABOUT_WEB_ADDRESS_TEXT;
}

// --- The game record ------------------------------------------------------------------------

// What the page keeps of the game now: 0 what it kept, 1 the record text, 2 nothing.
EMSCRIPTEN_KEEPALIVE int vexlo_keeping() {
    return static_cast<int>(frame().keeping());
}

// Whether the game may be saved now: the player's turn, or a game over, with no box open.
EMSCRIPTEN_KEEPALIVE int vexlo_can_save() {
    return frame().canSave() ? 1 : 0;
}

// What a screen reader is to hear of the record's lines that are new since the last call, and
// of the move Hint has newly marked: a sentence a line, in the words the desktop says too; empty
// when there are none. A record that does not go on from the one before (a new game, one opened)
// starts afresh in silence. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vexlo_new_sentences() {
    Program& p = program();
    p.sentences.clear();
    const vexlo::Game& game = frame().game();
    p.follower.follow(game.record, game.state, [&p](const vexlo::Spoken& spoken) {
        p.sentences += vexlo::filledIn(spoken);
        p.sentences += '\n';
    });
    return p.sentences.c_str();
}

// The game's record as UTF-8 text ending in a NUL, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vexlo_record_text() {
    Program& p = program();
    p.record = frame().recordText();
    return p.record.c_str();
}

// The largest record the game reads, in bytes; the page refuses a larger file unread.
EMSCRIPTEN_KEEPALIVE int vexlo_max_record_bytes() {
    return static_cast<int>(vexlo::MAX_RECORD_BYTES);
}

// Room for a record of `length` bytes, which the page writes there before opening it; null for
// more than the game reads. The module's memory never grows, so the room is kept for the next.
EMSCRIPTEN_KEEPALIVE uint8_t* vexlo_record_buffer(int length) {
    if (length < 0 || static_cast<size_t>(length) > vexlo::MAX_RECORD_BYTES) {
        return nullptr;
    }
    std::vector<uint8_t>& in = program().recordIn;
    in.resize(static_cast<size_t>(length) + 1); // never empty, so the room has an address
    return in.data();
}

// Opens the record of `length` bytes at `text` (1) or refuses it (0), leaving the game as it
// was; vexlo_record_error then says why.
EMSCRIPTEN_KEEPALIVE int vexlo_open_record(const uint8_t* text, int length) {
    Program& p = program();
    p.recordError.clear();
    if (text == nullptr || length < 0) {
        p.recordError = "no record";
        return 0;
    }
    const std::string_view record(reinterpret_cast<const char*>(text), static_cast<size_t>(length));
    return frame().openRecord(record, p.recordError) ? 1 : 0;
}

// Whether the record of `length` bytes at `text` would open (1) or not (0, vexlo_record_error
// saying why), by replaying it on a game of its own: the page asks before it offers a kept game.
EMSCRIPTEN_KEEPALIVE int vexlo_check_record(const uint8_t* text, int length) {
    Program& p = program();
    p.recordError.clear();
    if (text == nullptr || length < 0) {
        p.recordError = "no record";
        return 0;
    }
    const std::string_view record(reinterpret_cast<const char*>(text), static_cast<size_t>(length));
    const auto replayed = std::make_unique<vexlo::ReplayedGame>();
    return replayed->replayText(record, p.recordError) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* vexlo_record_error() {
    return program().recordError.c_str();
}

} // extern "C"
