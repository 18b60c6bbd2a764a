// Cost of named-event dispatch: 100,000 triggers per iteration, over names with a few listeners.
#include <benchmark/benchmark.h>

#include <string>

#include "core/events/EventManager.h"
#include "engine/object/Object.h"

namespace {

constexpr int kEvents = 100000;

// The handlers do almost nothing, so the time measured is nearly all dispatch.
class Listener : public engine::Object {
public:
    void OnEvent() { ++count; }
    void OnSkin(int skin) { count += skin; }
    long count = 0;
};

// With four listeners on the name, the 100,000 triggers of one iteration make 400,000 handler
// calls; items count the triggers only.
void BM_TriggerNoArguments(benchmark::State& state) {
    quell::EventManager::ClearListener();
    Listener listeners[4];
    for (auto& l : listeners) quell::EventManager::AddEventListener("ON_ENTER_GAME", &l, &Listener::OnEvent);
    for (auto _ : state) {
        for (int i = 0; i < kEvents; ++i) quell::EventManager::TriggerEvent("ON_ENTER_GAME");
    }
    benchmark::DoNotOptimize(listeners[0].count);
    state.SetItemsProcessed(state.iterations() * kEvents);
    // The manager was given the addresses of local listeners, so they are unregistered before the
    // locals go out of scope.
    quell::EventManager::ClearListener();
}
BENCHMARK(BM_TriggerNoArguments)->Unit(benchmark::kMillisecond);

void BM_TriggerOneArgumentAmongManyNames(benchmark::State& state) {
    quell::EventManager::ClearListener();
    Listener listener;
    // These 64 names are never triggered. They only fill the table, so each trigger has to find
    // its name among 65.
    for (int n = 0; n < 64; ++n) {
        quell::EventManager::AddEventListener("EVENT_" + std::to_string(n), &listener, &Listener::OnSkin);
    }
    quell::EventManager::AddEventListener("ON_DICE_SKIN_CHANGED", &listener, &Listener::OnSkin);
    for (auto _ : state) {
        // The argument cycles through 0 to 7, which sum to 28, so one iteration adds 12,500 x 28 =
        // 350,000 to the count.
        for (int i = 0; i < kEvents; ++i) quell::EventManager::TriggerEvent("ON_DICE_SKIN_CHANGED", i & 7);
    }
    benchmark::DoNotOptimize(listener.count);
    state.SetItemsProcessed(state.iterations() * kEvents);
    quell::EventManager::ClearListener();
}
BENCHMARK(BM_TriggerOneArgumentAmongManyNames)->Unit(benchmark::kMillisecond);

// The table is cleared first and nothing is added, so this is the cost of a trigger that finds no
// listener.
void BM_TriggerWithoutListeners(benchmark::State& state) {
    quell::EventManager::ClearListener();
    for (auto _ : state) {
        for (int i = 0; i < kEvents; ++i) quell::EventManager::TriggerEvent("NOBODY_LISTENS");
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_TriggerWithoutListeners)->Unit(benchmark::kMillisecond);

}  // namespace
