// The game as the bot plays it, headless with the null renderer: the cost of one frame of a live
// board (drags, merges, tweens, effects, pages) and how many whole rounds a second the machine
// gets through.

#include <benchmark/benchmark.h>

#include <chrono>

#include "BotGame.h"

namespace {

using bench::BotGame;

// One game for the whole process: its managers are process-wide. Never torn down: at exit the
// engine's own statics may already be gone under it.
BotGame& Game() {
    static BotGame& game = *new BotGame("quell-autoplay-bench");
    return game;
}

void BM_FrameOfABotRound(benchmark::State& state) {
    BotGame& game = Game();
    if (!game.bot) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) game.runtime->app().Step();
}
BENCHMARK(BM_FrameOfABotRound);

void BM_BotRoundsPerSecond(benchmark::State& state) {
    BotGame& game = Game();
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
