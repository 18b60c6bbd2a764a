#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/actions/ActionManager.h"
#include "core/async/AsyncProcessor.h"
#include "core/async/TaskAsyncProcessor.h"
#include "core/time/TimeUtils.h"
#include "engine/app/Application.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace quell {

// The frame-driven scheduler of delayed calls: after a time, after frames, when a condition turns
// true, or when a worker task ends. Each registration returns a numeric id for cancelling (the
// first is 1). Registration is static and may come before the component exists; processors run
// once a live component steps them, which it does in the frame loop's delayed-call step (a hook
// the component installs while it is enabled). Install() puts the component on its own object.
// Main thread only; callbacks may register, cancel or reset processors, their own included.
class AsyncProcessorManager : public engine::Component {
public:
    using Callback = std::function<void()>;

    // How many failed runs a processor may have before it is dropped.
    int ErrorCountLimit = 100;

    // The component that steps the processors, on an object "AsyncProcessorManager" kept across
    // scene loads; created once per application.
    static AsyncProcessorManager* Install(engine::Application& app);

    void OnEnable() override;
    void OnDisable() override;
    // One frame's step: pending processors enter the table, live ones are processed, finished
    // ones leave it.
    void Tick();

    static std::uint32_t AddProcessor(std::unique_ptr<AsyncProcessor> pros);
    // Seconds become whole milliseconds, truncated (TimeUtils::SecondsToMs).
    template <std::floating_point F>
    static std::uint32_t AddTimeProcessor(F tarTime, Callback action, Callback preFrame = {},
                                          bool useRealTime = false) {
        return AddTimeProcessor(static_cast<int>(TimeUtils::SecondsToMs(static_cast<double>(tarTime))),
                                std::move(action), std::move(preFrame), useRealTime);
    }
    static std::uint32_t AddTimeProcessor(int tarTimeMs, Callback action, Callback preFrame = {},
                                          bool useRealTime = false);
    static std::uint32_t AddFrameProcessor(int tarFrame, Callback action, Callback preFrame = {});
    // The k-th action (from 0) waits k * tarFrame frames.
    static std::vector<std::uint32_t> AddFrameIntervalProcessors(const std::vector<Callback>& actions,
                                                                 int tarFrame = 1);
    static std::uint32_t AddCondiProcessor(std::function<bool()> cond, Callback onCondTrue,
                                           float timeLimit = -1.0f, Callback onTimeLimit = {},
                                           Callback preFrame = {});
    // Starts `task` on a worker thread at once; 0 (and an error line) when no application runs.
    static std::uint32_t AddTaskProcessor(std::function<void()> task, Callback OnFinish,
                                          Callback preFrame = {});
    template <class T>
    static std::uint32_t AddTaskProcessor(std::function<T()> task, std::function<void(const T&)> OnFinish,
                                          Callback preFrame = {}) {
        engine::Application* app = engine::Application::Current();
        if (!app) return NoWorkers();
        auto running = app->workers().Run<T>(std::move(task));
        return AddProcessor(std::make_unique<TaskAsyncProcessor<T>>(
            std::move(running), ActionManager::GetAction<T>(std::move(OnFinish)), Wrap(std::move(preFrame))));
    }

    // False for an id that is not live in the table, or whose processor is no time processor.
    static bool ResetTimeProcessor(std::uint32_t id, int tarTimeMs, Callback action, Callback preFrame = {},
                                   bool useRealTime = false);
    // Live in the table (a processor registered since the last step is not yet).
    static bool HasProcessor(std::uint32_t i);
    // Cancels a live or pending processor; any other id is accepted and ignored.
    static void RemoveProcessor(std::uint32_t i);
    // Cancels after that many milliseconds of game time (at once for 0 or less).
    static void RemoveProcessor(std::uint32_t i, int Milliseconds);
    static void PassiveRemove(std::uint32_t i);
    // Forgets every processor and starts the ids from 1 again (deferred to the end of a running step).
    static void Release();

    static std::size_t liveCount();
    static std::size_t pendingCount();

private:
    static AsyncProcessor::Action Wrap(Callback callback);
    static std::uint32_t NoWorkers();

    engine::Application* hookApp_ = nullptr;
    engine::Application::HookId hook_ = 0;
};

}  // namespace quell
