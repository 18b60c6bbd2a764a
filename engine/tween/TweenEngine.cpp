/*
 * Owns the root tweens, advances them in Step and frees the killed ones. User code can add, take
 * or kill tweens while a loop over tweens_ is running, so the loops that may run it sit between
 * Enter and Leave. Until the outermost Leave calls Compact, a killed tween stays in place and a
 * taken one leaves a null slot, and the loops skip both.
 */
#include "engine/tween/TweenEngine.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/object/Log.h"
#include "engine/scene/SafeCall.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace {
// Live engines in the order they were made; the last is the current one.
std::vector<TweenEngine*>& LiveEngines() {
    static std::vector<TweenEngine*> engines;
    return engines;
}
}  // namespace

TweenEngine::TweenEngine() : random_(std::make_unique<SeededTweenRandom>()), registered_(true) {
    LiveEngines().push_back(this);
}

TweenEngine::TweenEngine(Private) : random_(std::make_unique<SeededTweenRandom>()) {}

TweenEngine::~TweenEngine() {
    ++depth_;  // nothing frees itself while everything is being freed
    tweens_.clear();
    if (registered_) std::erase(LiveEngines(), this);
}

TweenEngine& TweenEngine::Instance() {
    // With engines A and B made in that order B is returned, after its destruction A, and with
    // none left the fallback, which never joins the list.
    if (!LiveEngines().empty()) return *LiveEngines().back();
    static TweenEngine fallback{Private{}};
    return fallback;
}

void TweenEngine::Step(float scaledDeltaTime, float unscaledDeltaTime) {
    Enter();
    // Tweens added during the step start next frame; killed ones stay in place until it ends.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Callbacks may add tweens and make tweens_ reallocate, so the loop uses indexes and a
        // bare core pointer, which stays valid because the cores themselves do not move.
        detail::TweenCore* t = tweens_[i].get();
        if (!t || t->killed()) continue;
        const float dt = t->settings.unscaled ? unscaledDeltaTime : scaledDeltaTime;
        if (!SafeCall("tween step", [&] { t->StepBy(dt); })) t->KillQuietly();
    }
    Leave();
}

Application::HookId TweenEngine::AttachTo(Application& app) {
    return app.AddHook(FramePhase::Tween, "tweens",
                       [this] { Step(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

int TweenEngine::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    Enter();
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenCore* t = tweens_[i].get();
        // Only roots are in tweens_, so a tween inside a sequence is not matched by its own
        // target.
        if (!t || t->killed() || !t->settings.hasTarget || t->settings.target.object() != target) continue;
        ++killed;
        if (!SafeCall("tween Kill", [&] { t->Kill(complete); })) t->KillQuietly();
    }
    Leave();
    return killed;
}

int TweenEngine::KillAll(bool complete) {
    int killed = 0;
    Enter();
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenCore* t = tweens_[i].get();
        if (!t || t->killed()) continue;
        ++killed;
        if (!SafeCall("tween Kill", [&] { t->Kill(complete); })) t->KillQuietly();
    }
    Leave();
    return killed;
}

void TweenEngine::Clear() {
    Enter();
    for (auto& t : tweens_)
        if (t) t->KillQuietly();
    Leave();
}

bool TweenEngine::IsTweening(const Object* target) const {
    if (!target) return false;
    return std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& t) {
        return t && !t->killed() && t->settings.hasTarget && t->settings.target.object() == target;
    });
}

std::size_t TweenEngine::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t && !t->killed(); }));
}

void TweenEngine::SetRandom(std::unique_ptr<TweenRandom> random) {
    random_ = random ? std::move(random) : std::make_unique<SeededTweenRandom>();
}

detail::TweenCore* TweenEngine::Add(std::unique_ptr<detail::TweenCore> tween) {
    detail::TweenCore* raw = tween.get();
    raw->engine_ = this;
    raw->parent_ = nullptr;
    raw->slot_ = tweens_.size();
    tweens_.push_back(std::move(tween));
    return raw;
}

std::unique_ptr<detail::TweenCore> TweenEngine::Take(detail::TweenCore* tween) {
    // slot_ finds the tween without a search; a nested tween fails the test because its engine_ is
    // null. The emptied slot is left in place so that running loops keep their indexes.
    if (!tween || tween->engine_ != this || tween->slot_ >= tweens_.size() ||
        tweens_[tween->slot_].get() != tween)
        return nullptr;
    std::unique_ptr<detail::TweenCore> owned = std::move(tweens_[tween->slot_]);
    owned->engine_ = nullptr;
    dirty_ = true;
    return owned;
}

void TweenEngine::Run(detail::TweenCore* tween, const char* where, const std::function<void()>& fn) {
    Enter();
    if (!SafeCall(where, fn) && tween) {
        // A failure in a nested tween ends the outermost sequence around it.
        detail::TweenCore* root = tween;
        while (root->parent_) root = root->parent_;
        root->KillQuietly();
    }
    Leave();
}

void TweenEngine::Leave() {
    // A Kill called from a callback within Step brings depth_ back to 1, not 0, so the tween still
    // running is not freed under its own call.
    if (--depth_ == 0 && dirty_) Compact();
}

void TweenEngine::Compact() {
    // Freeing a tween frees its callbacks, whose captures may touch the engine: hold the guard.
    ++depth_;
    dirty_ = false;
    // The dead are freed only after the list is whole again, since their destructors may call back
    // into it. From slots A, killed B, null and C it keeps A at 0 and C at 1.
    std::vector<std::unique_ptr<detail::TweenCore>> dead;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        auto& t = tweens_[i];
        if (!t) continue;
        if (t->killed()) {
            dead.push_back(std::move(t));
            continue;
        }
        t->slot_ = kept;
        if (kept != i) tweens_[kept] = std::move(t);
        ++kept;
    }
    tweens_.resize(kept);
    dead.clear();
    --depth_;
    // Freeing may have killed or taken further tweens, whose cleanup was held back by the raised
    // depth_.
    if (dirty_ && depth_ == 0) Compact();
}

namespace detail {

TweenCore* TweenEngineAccess::Add(TweenEngine& engine, std::unique_ptr<TweenCore> tween) {
    return engine.Add(std::move(tween));
}

std::unique_ptr<TweenCore> TweenEngineAccess::Take(TweenEngine& engine, TweenCore* tween) {
    return engine.Take(tween);
}

void TweenEngineAccess::Run(TweenEngine& engine, TweenCore* tween, const char* where,
                            const std::function<void()>& fn) {
    engine.Run(tween, where, fn);
}

void TweenEngineAccess::MarkDirty(TweenEngine& engine) {
    // Nothing is freed here: a tween killed outside Enter and Leave goes at the next outermost
    // Leave.
    engine.dirty_ = true;
}

}  // namespace detail
}  // namespace engine
