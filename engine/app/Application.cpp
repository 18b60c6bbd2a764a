/*
 * Runs the program's frames and owns what they work on: the scene, the worker pool, the
 * main-thread queue, the routines and the named hooks. Run calls Step until a quit request or a
 * limit; Step takes one clock reading, advances Time with it, then goes through the phases in a
 * fixed order. Pause and focus changes are queued until Step reaches its delivery point.
 * Construction makes an instance the current one, and destruction gives the place back to the one
 * before.
 */
#include "engine/app/Application.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/app/Time.h"
#include "engine/object/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SafeCall.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
Application* g_current = nullptr;
}

// The pool size is read from config_, since the parameter has been moved from by then; this relies
// on config_ being declared before workers_.
Application::Application(ApplicationConfig config, std::unique_ptr<IFrameClock> clock)
    : config_(std::move(config)),
      clock_(clock ? std::move(clock) : std::make_unique<SystemFrameClock>()),
      scene_(std::make_unique<Scene>()),
      workers_(std::make_unique<WorkerPool>(config_.workerThreads)),
      previous_(g_current) {
    g_current = this;
    // Time is static and shared by the whole process, so a new instance must restart it.
    Time::Reset();
    ResolveDataDir();
}

Application::~Application() {
    workers_.reset();  // bodies finish before the scene they may report to goes
    // Coroutine frames can hold pointers to components, so they are destroyed while the scene
    // still exists.
    routines_.StopEverything();
    scene_.reset();
    if (g_current == this) g_current = previous_;
}

Application* Application::Current() {
    return g_current;
}

void Application::SetMainComponent(Component* component) {
    main_ = Ref<Component>(component);
}

// A configured folder wins, then SDL's per-user path, then the temp directory. Failure to create
// the folder is only logged, so dataDir_ is set either way.
void Application::ResolveDataDir() {
    dataDir_ = config_.dataDir;
    if (dataDir_.empty()) {
        if (char* pref = SDL_GetPrefPath("pipforge", "quellbrook")) {
            dataDir_ = pref;
            SDL_free(pref);
        } else {
            dataDir_ = std::filesystem::temp_directory_path() / "quellbrook";
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    if (ec) Log::Error("cannot create the data folder {}: {}", dataDir_.string(), ec.message());
}

Application::HookId Application::AddHook(FramePhase phase, std::string name, std::function<void()> hook) {
    HookId id = nextHook_++;
    hooks_.push_back({id, phase, std::move(name), std::move(hook)});
    return id;
}

// Only empties the function. The entry stays until RunHooks compacts the list, so removing a hook
// from inside a hook does not shift the indices of the running loop.
void Application::RemoveHook(HookId id) {
    for (auto& h : hooks_)
        if (h.id == id) h.fn = nullptr;
}

void Application::RunHooks(FramePhase phase) {
    // The count is taken up front, so a hook added during this pass first runs the next time its
    // phase comes round.
    std::size_t n = hooks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
        auto fn = hooks_[i].fn;  // a hook may add hooks
        SafeCall(hooks_[i].name, fn);
    }
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return !h.fn; }),
                 hooks_.end());
}

void Application::NotifyPause(bool paused) {
    // The comparison with the current state happens at delivery, not here. With paused_ false,
    // queued calls true, true, false broadcast twice: once for the pause, once for the resume.
    platformEvents_.push_back([this, paused] {
        if (paused_ == paused) return;
        paused_ = paused;
        scene_->BroadcastPause(paused);
        if (onPause) SafeCall("onPause", [&] { onPause(paused); });
    });
}

void Application::NotifyFocus(bool focused) {
    platformEvents_.push_back([this, focused] {
        if (focused_ == focused) return;
        focused_ = focused;
        scene_->BroadcastFocus(focused);
        if (onFocus) SafeCall("onFocus", [&] { onFocus(focused); });
    });
}

void Application::DeliverPlatformEvents() {
    std::vector<std::function<void()>> events;
    // Swapping first means a handler that calls NotifyPause or NotifyFocus queues for the next
    // frame instead of growing the vector being walked.
    events.swap(platformEvents_);
    for (auto& e : events) e();
}

void Application::Step() {
    // 1. frame clock, window events, pause/focus/quit
    double now = clock_->NowSeconds();
    float delta;
    // A fixed step replaces only the delta; the real clock reading still goes to Time. Otherwise
    // the first frame, marked by a negative lastFrameTime_, gets a delta of 0.
    if (config_.fixedDeltaTime > 0.0)
        delta = static_cast<float>(config_.fixedDeltaTime);
    else
        delta = lastFrameTime_ < 0.0 ? 0.0f : static_cast<float>(now - lastFrameTime_);
    lastFrameTime_ = now;
    Time::Advance(now, delta);
    RunHooks(FramePhase::Poll);
    DeliverPlatformEvents();
    // 2. work handed over from other threads
    mainThread_.Drain();
    // 3. pointer events, 4. tweens
    RunHooks(FramePhase::Input);
    RunHooks(FramePhase::Tween);
    // 5. the game's main component
    scene_->RunStarts();
    if (Component* main = main_.get(); main && main->isActiveAndEnabled() && main->started())
        SafeCall("main Update", [&] { main->Update(); });
    // 6. delayed calls, 7. other updates, 8. routines, 9. late updates, 10. destroys
    RunHooks(FramePhase::DelayedCalls);
    scene_->RunUpdates(main_.get());
    routines_.Tick();
    scene_->RunLateUpdates(nullptr);
    scene_->FlushDestroys();
    // 11. draw, 12. what the frame leaves behind (saving)
    RunHooks(FramePhase::Render);
    RunHooks(FramePhase::EndOfFrame);
}

// Limits are checked after Step, so at least one frame runs unless a quit was already requested.
// maxSeconds counts unscaled time, whose steps Time clamps: a 2 s stall adds only a third of a
// second at the default maximum.
int Application::Run(std::int64_t maxFrames, double maxSeconds) {
    using clock = std::chrono::steady_clock;
    const bool cap = config_.capFrameRate && config_.fixedDeltaTime <= 0.0 && config_.targetFrameRate > 0;
    // The max keeps a zero or negative rate from breaking the division. At 60 the budget is about
    // 16.7 ms, so a frame that took 5 ms sleeps for about 11.7 ms.
    const auto frameBudget = std::chrono::duration<double>(1.0 / std::max(1, config_.targetFrameRate));
    std::int64_t frames = 0;
    double startTime = Time::unscaledTime();
    while (!quitRequested_) {
        auto frameStart = clock::now();
        Step();
        ++frames;
        if (maxFrames > 0 && frames >= maxFrames) break;
        if (maxSeconds > 0.0 && Time::unscaledTime() - startTime >= maxSeconds) break;
        if (cap) {
            auto spent = clock::now() - frameStart;
            if (spent < frameBudget)
                std::this_thread::sleep_for(std::chrono::duration_cast<clock::duration>(frameBudget - spent));
        }
    }
    // Reached through a limit as well as through Quit, so components hear of the end in both
    // cases, before onQuit.
    scene_->BroadcastQuit();
    if (onQuit) SafeCall("onQuit", onQuit);
    return 0;
}

void Application::SetClipboard(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("clipboard: {}", SDL_GetError());
        return;
    }
    clipboard_ = text;
}

std::string Application::GetClipboard() const {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        char* text = SDL_GetClipboardText();
        std::string out = text ? text : "";
        // SDL hands over ownership of the text, so it is copied out and then freed.
        SDL_free(text);
        return out;
    }
    return clipboard_;
}

}  // namespace engine
