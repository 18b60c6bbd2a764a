// The game as the bot plays it, headless with the null renderer: the cost of one frame of a live
// board (drags, merges, tweens, effects, pages) and how many whole rounds a second the machine
// gets through.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "core/random/SharedRandom.h"
#include "engine/app/Application.h"
#include "engine/app/Clocks.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/object/Log.h"
#include "engine/runtime/EngineRuntime.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/startup/GameScene.h"

namespace {

// One game for the whole process: its managers are process-wide.
struct BotGame {
    std::unique_ptr<engine::EngineRuntime> runtime;
    std::shared_ptr<const quell::AutoplayBot> bot;

    BotGame() {
        // The game's console lines would measure the terminal, not the game.
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        auto dataDir = std::filesystem::temp_directory_path() / "quell-autoplay-bench";
        std::filesystem::remove_all(dataDir);
        engine::LaunchOptions options;
        options.headless = true;
        options.fixedDt = 1.0 / 60.0;
        options.dataDir = dataDir.string();
        engine::IWallClock::SetCurrent(std::make_shared<engine::FixedWallClock>(1772445600000));
        quell::SharedRandom::Seed(3);
        runtime = std::make_unique<engine::EngineRuntime>(options);
        if (!runtime->Start()) return;
        quell::BuildGameScene(runtime->app());
        bot = quell::StartAutoplay(runtime->app(), runtime->scriptedInput()->pointers(), 1 << 30, 0, {});
    }
    static BotGame& Get() {
        static BotGame game;
        return game;
    }
};

void BM_FrameOfABotRound(benchmark::State& state) {
    BotGame& game = BotGame::Get();
    if (!game.bot) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) game.runtime->app().Step();
}
BENCHMARK(BM_FrameOfABotRound);

void BM_BotRoundsPerSecond(benchmark::State& state) {
    BotGame& game = BotGame::Get();
    if (!game.bot) {
        state.SkipWithError("the game did not start");
        return;
    }
    constexpr int kRounds = 3;
    constexpr int kFrameLimit = 600000;
    for (auto _ : state) {
        int until = game.bot->tally().rounds + kRounds;
        auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrameLimit && game.bot->tally().rounds < until; ++frame)
            game.runtime->app().Step();
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.counters["rounds_per_second"] = kRounds / took.count();
    }
}
BENCHMARK(BM_BotRoundsPerSecond)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
