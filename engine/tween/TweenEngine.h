#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/tween/TweenRandom.h"

namespace engine {

class Object;

namespace detail {
class TweenCore;
struct TweenEngineAccess;
}  // namespace detail

// Owns every running tween and steps them once per frame. Tweens made or killed while it steps are
// safe: a step walks the tweens that existed when it began, and killed tweens are freed only once
// no tween code is running. Callers hold weak handles (Tween, Sequence) that read empty once a tween
// is killed, which happens by itself when it completes unless auto-kill is off.
class TweenEngine {
public:
    // The engine made last (and not yet destroyed) becomes the one Instance() returns.
    TweenEngine();
    ~TweenEngine();

    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // The engine game code makes its tweens in: the last one constructed, else a process-wide one.
    static TweenEngine& Instance();

    void Step(float scaledDeltaTime, float unscaledDeltaTime);
    // Registers Step with the frame loop's tween phase, reading the frame clock.
    Application::HookId AttachTo(Application& app);

    // Kills every tween (outside sequences) whose target is `target`; with `complete`, they jump to
    // their end and run their completion callbacks first. Returns how many were killed.
    int Kill(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    // Drops every tween without running any callback.
    void Clear();

    bool IsTweening(const Object* target) const;
    std::size_t activeCount() const;

    TweenRandom& random() { return *random_; }
    void SetRandom(std::unique_ptr<TweenRandom> random);

private:
    friend struct detail::TweenEngineAccess;
    struct Private {};

    explicit TweenEngine(Private);

    detail::TweenCore* Add(std::unique_ptr<detail::TweenCore> tween);
    std::unique_ptr<detail::TweenCore> Take(detail::TweenCore* tween);
    // Runs tween code under the engine's guard: exceptions are logged and kill the tween.
    void Run(detail::TweenCore* tween, const char* where, const std::function<void()>& fn);
    void Enter() { ++depth_; }
    void Leave();
    void Compact();

    std::vector<std::unique_ptr<detail::TweenCore>> tweens_;
    std::unique_ptr<TweenRandom> random_;
    int depth_ = 0;
    bool dirty_ = false;
    bool registered_ = false;
};

namespace detail {
// The tween types' way into the engine's private parts.
struct TweenEngineAccess {
    static TweenCore* Add(TweenEngine& engine, std::unique_ptr<TweenCore> tween);
    static std::unique_ptr<TweenCore> Take(TweenEngine& engine, TweenCore* tween);
    static void Run(TweenEngine& engine, TweenCore* tween, const char* where,
                    const std::function<void()>& fn);
    static void MarkDirty(TweenEngine& engine);
};
}  // namespace detail

}  // namespace engine
