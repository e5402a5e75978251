// SPDX-License-Identifier: GPL-3.0-or-later
// A full repaint of the window's surface in the starting position.

#include <benchmark/benchmark.h>

#include <string>

#include "core/game.h"
#include "core/notation.h"
#include "ui/recording_presentation.h"
#include "ui/surface_presentation.h"

namespace vexlo {
namespace {

// Times one onPaint call of SurfacePresentation per iteration, on a client-size bitmap. The state
// is set by hand to the starting board, the player's turn and die face 4, without going through
// the turn controller. Artwork, game and view are built once, outside the timed loop.
void BM_FullRepaint(benchmark::State& run) {
    const Artwork artwork = loadArtwork();
    Bitmap surface(CLIENT_WIDTH, CLIENT_HEIGHT);
    RecordingPresentation services;
    SimulatedClock clock;
    Game game(services, clock);
    game.setUpBoard();
    game.state.boardShown = 1;
    game.state.turn = HUMAN_TURN;
    game.state.die = 4;
    SurfacePresentation view(artwork, surface, game.state, game.state.board, services);
    for (auto _ : run) {
        view.onPaint();
        benchmark::DoNotOptimize(surface.data());
    }
}

BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vexlo
