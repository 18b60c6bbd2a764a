/*
 * Times TweenEngine stepping 1,000 live tweens at a fixed frame length, and the cost of making and
 * killing them. The tween calls take no engine argument, so each benchmark makes its local engine
 * first. Item counts are tweens, not frames.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// One frame of 1,000 running value tweens.
void BM_StepValueTweens(benchmark::State& state) {
    TweenEngine engine;
    std::vector<float> values(kTweens, 0.0f);
    // The callbacks hold references into the vector, so it must not grow or shrink while they run.
    // Endless loops keep every tween busy; a leg lasts about 60 steps.
    for (float& v : values)
        tweens::To([&v] { return v; }, [&v](const float& x) { v = x; }, 1.0f, 1.0f)
            .SetLoops(-1, LoopType::Yoyo);
    for (auto _ : state) engine.Step(kFrame, kFrame);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_StepValueTweens);

// One frame of 1,000 transforms moving, each tween checking that its target still lives.
void BM_StepTransformTweens(benchmark::State& state) {
    TweenEngine engine;
    std::vector<std::unique_ptr<GameObject>> nodes;
    for (int i = 0; i < kTweens; ++i) {
        nodes.push_back(GameObject::Create("node"));
        tweens::LocalMove(nodes.back()->transform(), {100.0f, 50.0f, 0.0f}, 1.0f)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) engine.Step(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_StepTransformTweens);

// Making 1,000 tweens, their first frame, and killing them all.
void BM_StartStepAndKillTweens(benchmark::State& state) {
    TweenEngine engine;
    std::vector<float> values(kTweens, 0.0f);
    for (auto _ : state) {
        for (float& v : values) tweens::To([&v] { return v; }, [&v](const float& x) { v = x; }, 1.0f, 1.0f);
        engine.Step(kFrame, kFrame);
        // Without this, each iteration would leave tweens behind for the next one to step.
        engine.KillAll();
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_StartStepAndKillTweens);

}  // namespace
