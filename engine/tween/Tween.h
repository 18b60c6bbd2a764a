#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// Tells when a tween completes: each subscriber runs once, at completion, or at once when it has
// already completed. A tween killed before completing never fires and drops its subscribers.
class TweenCompletion {
public:
    using SubscriptionId = std::uint64_t;

    TweenCompletion() = default;
    explicit TweenCompletion(std::shared_ptr<detail::CompletionState> state) : state_(std::move(state)) {}

    // 0 when the callback ran at once or will never run.
    SubscriptionId Subscribe(TweenCallback callback);
    void Unsubscribe(SubscriptionId id);
    bool IsCompleted() const;
    // Not completed yet, and still able to.
    bool IsPending() const;

private:
    std::shared_ptr<detail::CompletionState> state_;
};

// A weak handle to a tween the engine owns. Every call on the handle of a killed tween does nothing
// (queries read as inactive). A tween inside a sequence is played by its sequence: its controls
// (kill, pause, play, restart, rewind, complete) and timing options are refused with a warning.
class TweenHandle {
public:
    bool IsActive() const;    // not killed
    bool IsPlaying() const;   // active, not paused and not complete
    bool IsComplete() const;  // every loop done (only seen when auto-kill is off)
    bool IsNested() const;
    // Seconds played, without the delay; with loops, over every cycle, else in the current one.
    float Elapsed(bool includeLoops = true) const;
    // Without the delay; infinity for endless loops.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;
    Object* target() const;

    // With `complete`, it first jumps to its end and runs its completion callbacks.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    void Restart(bool includeDelay = true);
    // Back to the start and paused.
    void Rewind(bool includeDelay = true);
    // Jumps to the end (an endless tween: the end of the cycle it is in) and completes.
    void Complete();

    TweenCompletion Completion() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenHandle& other) const { return core_ == other.core_; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(detail::TweenCore* core) : core_(core) {}
    detail::TweenCore* core() const { return core_.get(); }
    // The core when it may still be configured; otherwise null (with a warning for `what`).
    detail::TweenCore* Configurable(const char* what, bool timing) const;

private:
    friend class Sequence;
    template <class>
    friend class TweenOptions;

    Ref<detail::TweenCore> core_;
};

// The options every tween and sequence takes; each returns the handle for chaining.
template <class Self>
class TweenOptions : public TweenHandle {
public:
    Self& SetDelay(float seconds);
    // `loops` cycles (-1: endless) of the given type.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& SetEase(Ease ease);
    // `param`: overshoot for Back, amplitude for Elastic; `period`: Elastic's swing length.
    Self& SetEase(Ease ease, float param, float period = 0.0f);
    Self& SetEase(EaseFunction curve);
    // Plays this much faster (2) or slower (0.5).
    Self& SetSpeed(float speed);
    // Runs on unscaled time: it keeps playing while the game's time scale is 0.
    Self& SetUnscaled(bool unscaled = true);
    // On by default: the tween is killed as it completes.
    Self& SetAutoKill(bool autoKill);
    // The object it animates, for the engine's Kill(target); a destroyed target kills it quietly.
    Self& SetTarget(Object* target);

    Self& OnStart(TweenCallback callback);         // once, when it first starts after its delay
    Self& OnUpdate(TweenCallback callback);        // every time its value is set
    Self& OnStepComplete(TweenCallback callback);  // at the end of every cycle
    Self& OnComplete(TweenCallback callback);      // when the last cycle ends
    Self& OnKill(TweenCallback callback);          // when killed (not when its target was destroyed)

protected:
    using TweenHandle::TweenHandle;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween;
class Sequence;
extern template class TweenOptions<Tween>;
extern template class TweenOptions<Sequence>;

// A handle to one value tween.
class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;
    explicit Tween(detail::TweenCore* core) : TweenOptions<Tween>(core) {}

    // The end value is added to the start value.
    Tween& SetRelative(bool relative = true);
    // Plays from the given value (shown at once) to the current one; `relative`: from current + given.
    Tween& From(bool relative = false);
};

// A timeline of tweens and callbacks, itself a tween (loops, ease, callbacks, nesting). It is built
// before it first plays; a tween added to it must not have played yet and leaves the engine's own
// list. Its ease (Linear unless set) bends the whole timeline.
class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;

    // A new, empty sequence in TweenEngine::Instance().
    static Sequence Create();

    Sequence& Append(const TweenHandle& tween);                // at the end
    Sequence& Join(const TweenHandle& tween);                  // with the last one added
    Sequence& Insert(float atTime, const TweenHandle& tween);  // at a time
    Sequence& Prepend(const TweenHandle& tween);               // before everything (which moves on)
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float atTime, TweenCallback callback);
    Sequence& PrependCallback(TweenCallback callback);

    operator Tween() const { return Tween(core()); }

private:
    explicit Sequence(detail::TweenCore* core) : TweenOptions<Sequence>(core) {}
    detail::SequenceCore* Editable() const;
    void Add(const TweenHandle& tween, double at, bool prepend);
};

}  // namespace engine
