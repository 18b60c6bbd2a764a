// An offscreen render of the full board page at 1080 x 1920, as the game shows it in the middle of a
// main round: the board, the dice on it, the hand and the score, drawn in software.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/random/SharedRandom.h"
#include "engine/app/Application.h"
#include "engine/app/Clocks.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/object/Log.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/scene/Screen.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/startup/GameScene.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
// Far enough into the first round that dice are on the board and the start-up pages are gone.
constexpr int kFramesIntoTheRound = 900;

struct BoardPage {
    std::unique_ptr<engine::EngineRuntime> runtime;
    std::shared_ptr<const quell::AutoplayBot> bot;
    std::unique_ptr<engine::OffscreenRenderer> renderer;

    BoardPage() {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        auto dataDir = std::filesystem::temp_directory_path() / "quell-board-render-bench";
        std::filesystem::remove_all(dataDir);
        engine::LaunchOptions options;
        options.headless = true;
        options.fixedDt = 1.0 / 60.0;
        options.dataDir = dataDir.string();
        engine::IWallClock::SetCurrent(std::make_shared<engine::FixedWallClock>(1772445600000));
        quell::SharedRandom::Seed(3);
        runtime = std::make_unique<engine::EngineRuntime>(options);
        if (!runtime->Start()) return;
        engine::Screen::Set(kWidth, kHeight);
        quell::BuildGameScene(runtime->app());
        bot = quell::StartAutoplay(runtime->app(), runtime->scriptedInput()->pointers(), 1 << 30, 0, {});
        for (int i = 0; i < kFramesIntoTheRound; ++i) runtime->app().Step();
        renderer = engine::OffscreenRenderer::Create(kWidth, kHeight, runtime->renderer().settings());
        // QUELL_BENCH_SCREENSHOT=file.png shows what is measured.
        if (const char* file = std::getenv("QUELL_BENCH_SCREENSHOT"); renderer && file) {
            renderer->RenderFrame(runtime->app().scene());
            renderer->SavePng(file);
        }
    }
    // One game for the whole process: its managers are process-wide.
    static BoardPage& Get() {
        static BoardPage page;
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
    page.renderer->RenderFrame(page.runtime->app().scene());
    for (auto _ : state) page.renderer->RenderFrame(page.runtime->app().scene());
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
        page.runtime->app().Step();
        page.renderer->RenderFrame(page.runtime->app().scene());
    }
}
BENCHMARK(BM_BoardPageOffscreenWhilePlaying)->Unit(benchmark::kMillisecond);

}  // namespace
