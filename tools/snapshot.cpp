// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what the game shows as PNG files, for a person to look at: the window before the first
// game, the opening roll, the starting position, positions during play with their trails, a
// busy position with every kind of mark, and a sheet of the artwork itself.
//
//   vexlo-snapshot [--scale N] OUTPUT_DIR

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/game.h"
#include "core/legal_moves.h"
#include "tools/image_writers.h"
#include "ui/artwork.h"
#include "ui/panel_painter.h"
#include "ui/surface_presentation.h"
#include "ui/trail_painter.h"

namespace vexlo::tools {
namespace {

struct Writer {
    std::string folder;
    int32_t scale = 1;

    void write(const std::string& name, const Bitmap& picture) const {
        const int32_t w = picture.width() * scale;
        const int32_t h = picture.height() * scale;
        std::vector<Rgb> pixels(size_t(w) * size_t(h));
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                pixels[size_t(y) * size_t(w) + size_t(x)] = picture.pixel(x / scale, y / scale);
            }
        }
        const std::string path = folder + "/" + name;
        if (!writeFile(path, encodePng(w, h, pixels))) {
            std::fprintf(stderr, "vexlo-snapshot: cannot write %s\n", path.c_str());
            std::exit(1);
        }
        std::printf("%s\n", path.c_str());
    }
};

// A window that never opens a box: messages are printed, every question is answered Yes, and
// `onMessage` lets a scene capture the picture while a box would be open.
class QuietWindow final : public NullWindow {
  public:
    explicit QuietWindow(SimulatedClock& clock) : clock(clock) {}
    SimulatedClock& clock;
    std::function<void(const std::string&)> onMessage;
    bool timers[3] = {false, false, false};

    void startTimer(int32_t id, int32_t) override { timers[id == 1 ? 1 : 2] = true; }
    void stopTimer(int32_t id) override { timers[id == 1 ? 1 : 2] = false; }
    void showMessage(const std::string& text, Continuation closed) override {
        if (onMessage) {
            onMessage(text);
        }
        if (closed) {
            closed();
        }
    }
    void askYesNo(const std::string&, const std::string&, AnswerContinuation answered) override {
        answered(true);
    }
    void waitForNextSecond(Continuation then) override {
        clock.waitForNextSecond();
        then();
    }
};

// The computer of the snapshots: the first jammer move it may make whose walk turns or bounces,
// else the first runner move.
class ScriptedComputer final : public ComputerPlayer {
  public:
    Move chooseComputerMove(const Position& position, int32_t, SearchState&) override {
        const int32_t steps = position.die + 1;
        Move jammer{};
        Move runner{};
        forEachLegalMove(position.board, Side::Computer, position.die, [&](const Move& move) {
            const bool isJammerMove = position.board[move.fromLane][move.fromSquare] == JAMMER;
            // A walk that never turns across the lanes ends die + 1 lanes away.
            const bool straight = std::abs(move.toLane - move.fromLane) == steps;
            if (isJammerMove && !straight && jammer.isNone()) {
                jammer = move;
            } else if (!isJammerMove && runner.isNone()) {
                runner = move;
            }
            return jammer.isNone();
        });
        return jammer.isNone() ? runner : jammer;
    }
    Move adviseHumanMove(const Position&, SearchState&) override { return Move{}; }
};

struct Scene {
    Artwork art = loadArtwork();
    Bitmap surface{CLIENT_WIDTH, CLIENT_HEIGHT};
    SimulatedClock clock;
    QuietWindow window{clock};
    Game game;
    SurfacePresentation view;
    ScriptedComputer computer;

    explicit Scene(int32_t seconds)
        : clock(seconds), game(view, clock),
          view(art, surface, game.state, game.state.board, window) {
        game.setComputerPlayer(&computer);
        view.onPaint();
    }
    void tick() {
        if (window.timers[1]) {
            game.onTimer(1);
        }
        if (window.timers[2]) {
            game.onTimer(2);
        }
        clock.advance(TIMER_PERIOD_MS);
    }
    void click(int32_t lane, int32_t square, bool right) {
        if (right) {
            game.onRightClick(cellIndex(lane, square));
        } else {
            game.onLeftClick(cellIndex(lane, square));
        }
    }
};

// A seed of the simulated clock for which the human wins the opening roll.
int32_t humanFirstSeed() {
    for (int32_t seconds = 1000;; ++seconds) {
        Scene probe(seconds);
        probe.game.onNewGame();
        if (probe.game.state.turn == HUMAN_TURN) {
            return seconds;
        }
    }
}

void playedScenes(const Writer& out) {
    Scene scene(humanFirstSeed());
    out.write("title.png", scene.surface);
    scene.window.onMessage = [&](const std::string&) { out.write("opening.png", scene.surface); };
    scene.game.onNewGame();
    scene.window.onMessage = nullptr;
    out.write("start.png", scene.surface);

    // The human moves the jammer of lane 4 square 2 wherever the die lets it go.
    Game& game = scene.game;
    bool moved = false;
    for (int32_t lane = 1; lane <= 8 && !moved; ++lane) {
        for (int32_t square = 3; square <= 8 && !moved; ++square) {
            game.checkJammerMove(4, 2, lane, square, game.state.die);
            if (game.state.jammerMoveLegal == 1) {
                scene.click(4, 2, false);
                scene.click(lane, square, false);
                moved = true;
            }
        }
    }
    out.write("human-jammer-move.png", scene.surface);
    for (int32_t t = 0; t < 3; ++t) {
        scene.tick();
    }
    out.write("computer-move.png", scene.surface);
    for (int32_t t = 0; t < 2; ++t) {
        scene.tick();
    }
    out.write("human-to-move.png", scene.surface);
    // A runner move next, if the die allows one.
    for (int32_t lane = 2; lane <= 7; ++lane) {
        if (game.state.board[lane][1] == HUMAN_RUNNER &&
            runnerTarget(game.state.board, lane, 1, Side::Human, game.state.die).outcome !=
                RunnerOutcome::Blocked) {
            scene.click(lane, 1, true);
            break;
        }
    }
    out.write("human-runner-move.png", scene.surface);
}

// Every kind of mark at once: home columns, both dice, crosses, moved jammers, hint dots, a
// red runner trail that hopped a blue runner and a blue jammer trail with a bounce.
void busyScene(const Writer& out) {
    Scene scene(1000);
    Game& game = scene.game;
    GameState& state = game.state;
    state.boardShown = 1;
    const char* rows[10] = {".B...B..", "..J.J...", "...J...J", "J.......", "..B.....",
                            "...R..J.", ".J...J..", "..J..R..", ".....J.J", "..R..R.."};
    for (int32_t row = 0; row < 10; ++row) {
        for (int32_t lane = 1; lane <= 8; ++lane) {
            const char c = rows[row][lane - 1];
            game.state.board[lane][10 - row] = c == 'B'   ? COMPUTER_RUNNER
                                               : c == 'R' ? HUMAN_RUNNER
                                               : c == 'J' ? JAMMER
                                                          : EMPTY;
        }
    }
    for (int32_t square = 1; square <= 10; ++square) {
        if (game.state.board[8][square] == EMPTY) {
            game.state.board[8][square] = CLOSED_TO_HUMAN;
        }
    }
    game.state.board[6][4] = COMPUTER_MOVED_JAMMER;
    game.state.board[2][2] = HUMAN_MOVED_JAMMER;
    state.computerHome = 2;
    state.humanHome = 3;
    game.computeRaceCounts();
    state.turn = HUMAN_TURN;
    state.die = 4;
    scene.view.onPaint();
    scene.view.paintOpeningDice(2, 5);
    scene.view.paintHintMark(4, 5);
    scene.view.paintHintMark(4, 7);
    // The human's runner of lane 3 hops the computer's runner on square 6.
    game.makeMove(Side::Human, Move{3, 4, 3, 8});
    // A computer jammer move of five steps whose walk turns or bounces.
    out.write("busy-before-computer.png", scene.surface);
    scene.game.playComputerMove(4);
    out.write("busy.png", scene.surface);
}

// The artwork itself, each bitmap on a grey backdrop.
void artworkSheet(const Writer& out) {
    const Artwork art = loadArtwork();
    const Bitmap logo = loadLogo();
    const Bitmap icon = loadIcon();
    const std::vector<const Bitmap*> pictures = {&art.ballsBitmap,
                                                 &art.ballMaskBitmap,
                                                 &art.diceBitmap,
                                                 &art.digitsBitmap,
                                                 &art.dotsBitmap,
                                                 &art.dotMaskBitmap,
                                                 &art.crossesBitmap,
                                                 &art.crossMaskBitmap,
                                                 &logo,
                                                 &icon,
                                                 &art.titleBitmap};
    Bitmap sheet(440, 440, rgb(90, 90, 110));
    int32_t x = 4;
    int32_t y = 4;
    int32_t rowHeight = 0;
    for (const Bitmap* p : pictures) {
        if (x + p->width() + 4 > sheet.width()) {
            x = 4;
            y += rowHeight + 6;
            rowHeight = 0;
        }
        blockCopy(sheet, x, y, p->width(), p->height(), p, 0, 0, RasterOp::SRCCOPY);
        x += p->width() + 6;
        rowHeight = std::max(rowHeight, p->height());
    }
    out.write("artwork.png", sheet);
    // The small pictures one by one, enlarged so single pixels can be judged.
    const Writer large{out.folder, out.scale * 8};
    large.write("artwork-icon.png", icon);
    large.write("artwork-logo.png", logo);
    Bitmap sprites(art.ballsBitmap.width(), art.ballsBitmap.height());
    blockCopy(sprites, 0, 0, sprites.width(), sprites.height(), &art.ballsBitmap, 0, 0,
              RasterOp::SRCCOPY);
    large.write("artwork-balls.png", sprites);
    large.write("artwork-dice.png", art.diceBitmap);
    large.write("artwork-digits.png", art.digitsBitmap);
}

} // namespace
} // namespace vexlo::tools

int main(int argc, char** argv) {
    vexlo::tools::Writer out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--scale" && i + 1 < argc) {
            out.scale = std::max(1, std::atoi(argv[++i]));
        } else if (!arg.empty() && arg[0] != '-' && out.folder.empty()) {
            out.folder = arg;
        } else {
            out.folder.clear();
            break;
        }
    }
    if (out.folder.empty()) {
        std::fprintf(stderr, "usage: %s [--scale N] OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    try {
        vexlo::tools::playedScenes(out);
        vexlo::tools::busyScene(out);
        vexlo::tools::artworkSheet(out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vexlo-snapshot: %s\n", e.what());
        return 1;
    }
    return 0;
}
