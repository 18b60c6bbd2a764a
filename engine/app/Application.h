#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Clocks.h"
#include "engine/app/MainThreadQueue.h"
#include "engine/app/Routine.h"
#include "engine/app/WorkerTasks.h"
#include "engine/object/Ref.h"

namespace engine {

class Scene;
class Component;

// The fixed frame order. Hooks run at the named steps; the Application runs the rest itself:
//  1 Poll: frame count, window events, pause/focus/quit   2 drain the main-thread queue
//  3 Input: the event system's input module              4 Tween: the tween engine steps
//  5 the game's main component (after pending Starts)    6 DelayedCalls: the delayed-call scheduler
//  7 every other component's Update                      8 routine continuations
//  9 late updates                                        10 deferred destroys
// 11 Render                                              12 EndOfFrame: work that must see the whole frame
enum class FramePhase { Poll, Input, Tween, DelayedCalls, Render, EndOfFrame };

struct ApplicationConfig {
    std::filesystem::path dataDir;  // empty: the platform's per-user folder
    double fixedDeltaTime = 0.0;    // > 0: every frame advances by exactly this much
    bool capFrameRate = true;       // sleep to about 60 frames a second (never with a fixed step)
    int targetFrameRate = 60;
    unsigned workerThreads = 2;
};

class Application {
public:
    explicit Application(ApplicationConfig config = {}, std::unique_ptr<IFrameClock> clock = nullptr);
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();

    Scene& scene() { return *scene_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    WorkerPool& workers() { return *workers_; }
    RoutineScheduler& routines() { return routines_; }
    const ApplicationConfig& config() const { return config_; }
    const std::filesystem::path& persistentDataPath() const { return dataDir_; }

    using HookId = std::uint64_t;
    HookId AddHook(FramePhase phase, std::string name, std::function<void()> hook);
    void RemoveHook(HookId id);

    // The component updated in step 5 (and not again in step 7).
    void SetMainComponent(Component* component);

    // Runs one frame in the fixed order.
    void Step();
    // Runs frames until Quit, or `maxFrames` (> 0) or `maxSeconds` (> 0) of frame time pass.
    int Run(std::int64_t maxFrames = 0, double maxSeconds = 0.0);
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Platform events, delivered at step 1 of the next frame.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    bool isPaused() const { return paused_; }
    bool isFocused() const { return focused_; }
    std::function<void(bool)> onPause;  // besides the components' OnApplicationPause
    std::function<void(bool)> onFocus;
    std::function<void()> onQuit;

    // Start-up switches the game sets.
    bool multiTouchEnabled = true;
    bool runInBackground = false;
    bool keepScreenOn = false;

    // The system clipboard (a private buffer when there is no window).
    void SetClipboard(const std::string& text);
    std::string GetClipboard() const;

private:
    struct Hook {
        HookId id;
        FramePhase phase;
        std::string name;
        std::function<void()> fn;
    };
    void RunHooks(FramePhase phase);
    void DeliverPlatformEvents();
    void ResolveDataDir();

    ApplicationConfig config_;
    std::unique_ptr<IFrameClock> clock_;
    std::unique_ptr<Scene> scene_;
    MainThreadQueue mainThread_;
    std::unique_ptr<WorkerPool> workers_;
    RoutineScheduler routines_;
    std::vector<Hook> hooks_;
    HookId nextHook_ = 1;
    Ref<Component> main_;
    std::filesystem::path dataDir_;
    double lastFrameTime_ = -1.0;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool focused_ = true;
    std::vector<std::function<void()>> platformEvents_;
    std::string clipboard_;
    Application* previous_ = nullptr;
};

}  // namespace engine
