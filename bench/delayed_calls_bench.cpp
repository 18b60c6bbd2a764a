// Cost of the delayed-call scheduler's frame step with 10,000 calls in flight: waiting ones (the
// walk every frame pays), and ones that all fall due in the same frame (fire, release, leave).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/async/AsyncProcessorManager.h"
#include "engine/app/Application.h"
#include "engine/app/Clocks.h"

namespace {

constexpr int kCalls = 10000;
using quell::AsyncProcessorManager;

// The benchmarks call the scheduler's Tick directly and never step this application.
std::unique_ptr<engine::Application> MakeApp() {
    engine::ApplicationConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / "quell-delayed-calls-bench";
    config.fixedDeltaTime = 1.0 / 60.0;
    return std::make_unique<engine::Application>(config, std::make_unique<engine::ManualFrameClock>());
}

void BM_StepWithTenThousandWaitingCalls(benchmark::State& state) {
    auto app = MakeApp();
    // The scheduler is process-wide, so one left by an earlier benchmark is dropped before a new
    // one is installed on this app.
    AsyncProcessorManager::Release();
    AsyncProcessorManager* scheduler = AsyncProcessorManager::Install(*app);
    long fired = 0;
    // Makes 5,000 timed calls an hour away and 5,000 whose condition is never true, 10,000 in all.
    for (int i = 0; i < kCalls / 2; ++i) {
        AsyncProcessorManager::AddTimeProcessor(3600.0f, [&fired] { ++fired; });
        AsyncProcessorManager::AddCondiProcessor([] { return false; }, [&fired] { ++fired; });
    }
    scheduler->Tick();  // every call enters the table
    for (auto _ : state) scheduler->Tick();
    benchmark::DoNotOptimize(fired);
    // Items are calls walked, not ticks, so the rate compares directly with the other benchmark's.
    state.SetItemsProcessed(state.iterations() * kCalls);
    AsyncProcessorManager::Release();
}
BENCHMARK(BM_StepWithTenThousandWaitingCalls)->Unit(benchmark::kMicrosecond);

void BM_TenThousandCallsFallingDueInOneFrame(benchmark::State& state) {
    auto app = MakeApp();
    AsyncProcessorManager::Release();
    AsyncProcessorManager* scheduler = AsyncProcessorManager::Install(*app);
    long fired = 0;
    for (auto _ : state) {
        // The adding sits inside the timed loop, so the figure covers queueing 10,000 calls as
        // well as firing them. A delay of 0 frames lets the Tick below take them all, leaving none
        // for the next iteration.
        for (int i = 0; i < kCalls; ++i) AsyncProcessorManager::AddFrameProcessor(0, [&fired] { ++fired; });
        scheduler->Tick();
    }
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * kCalls);
    AsyncProcessorManager::Release();
}
BENCHMARK(BM_TenThousandCallsFallingDueInOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
