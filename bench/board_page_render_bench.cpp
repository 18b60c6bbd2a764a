// An offscreen render of the full board page at 1080 x 1920, as the game shows it in the middle of a
// main round: the board, the dice on it, the hand and the score, drawn in software.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "BotGame.h"
#include "engine/render/OffscreenRenderer.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
// Far enough into the first round that dice are on the board and the start-up pages are gone.
constexpr int kFramesIntoTheRound = 900;

struct BoardPage {
    bench::BotGame game{"quell-board-render-bench", {kWidth, kHeight}};
    std::unique_ptr<engine::OffscreenRenderer> renderer;

    BoardPage() {
        if (!game.bot) return;
        for (int i = 0; i < kFramesIntoTheRound; ++i) game.runtime->app().Step();
        renderer = engine::OffscreenRenderer::Create(kWidth, kHeight, game.runtime->renderer().settings());
        // QUELL_BENCH_SCREENSHOT=file.png shows what is measured.
        if (const char* file = std::getenv("QUELL_BENCH_SCREENSHOT"); renderer && file) {
            renderer->RenderFrame(game.runtime->app().scene());
            renderer->SavePng(file);
        }
    }
    // One game for the whole process: its managers are process-wide. Never torn down: at exit the
    // engine's own statics may already be gone under it.
    static BoardPage& Get() {
        static BoardPage& page = *new BoardPage;
        return page;
    }
};

// The page as it stands: nothing changes between frames.
void BM_BoardPageOffscreen(benchmark::State& state) {
    BoardPage& page = BoardPage::Get();
    if (!page.renderer) {
        state.SkipWithError("the game did not start or no offscreen renderer");
        return;
    }
    page.renderer->RenderFrame(page.game.runtime->app().scene());
    for (auto _ : state) page.renderer->RenderFrame(page.game.runtime->app().scene());
    state.counters["items"] = page.renderer->stats().items;
    state.counters["drawCalls"] = page.renderer->stats().drawCalls;
}
BENCHMARK(BM_BoardPageOffscreen)->Unit(benchmark::kMillisecond);

// A frame of play and its render: the bot's moves, tweens and merges keep the page changing.
void BM_BoardPageOffscreenWhilePlaying(benchmark::State& state) {
    BoardPage& page = BoardPage::Get();
    if (!page.renderer) {
        state.SkipWithError("the game did not start or no offscreen renderer");
        return;
    }
    for (auto _ : state) {
        page.game.runtime->app().Step();
        page.renderer->RenderFrame(page.game.runtime->app().scene());
    }
}
BENCHMARK(BM_BoardPageOffscreenWhilePlaying)->Unit(benchmark::kMillisecond);

}  // namespace
