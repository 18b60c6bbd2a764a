#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenEngine;

// What a tween does when one cycle ends and another begins.
enum class LoopType {
    Restart,      // every cycle plays from the start again
    Yoyo,         // every other cycle plays backwards
    Incremental,  // every cycle continues from where the last ended (sequences: as Restart)
};

using TweenCallback = std::function<void()>;

namespace detail {

// Shared between a tween and the completion handles given out for it.
struct CompletionState {
    bool completed = false;
    bool dropped = false;  // killed before it completed: it never will
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, TweenCallback>> subscribers;

    void Fire();
    void Drop();
};

// The timing every tween shares: a delay, then `loops` cycles of `duration` seconds (-1: endless).
// Time is local: 0 is the start of the delay. A tween owned by the engine is a root and is stepped
// each frame; a tween inside a sequence is moved by its sequence and obeys only its own delay, loops
// and ease (an endless nested tween plays one cycle).
class TweenCore : public Object {
public:
    ~TweenCore() override;

    struct Settings {
        float delay = 0.0f;
        float duration = 0.0f;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Easing ease;
        float speed = 1.0f;
        bool unscaled = false;
        bool autoKill = true;
        Ref<Object> target;
        bool hasTarget = false;
        TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;
    };
    Settings settings;

    // --- state
    bool killed() const { return killed_; }
    bool complete() const { return complete_; }
    bool playing() const { return playing_; }
    bool started() const { return started_; }
    bool hasRun() const { return hasRun_; }  // time has moved since it was made
    bool nested() const { return parent_ != nullptr; }
    bool infinite() const { return EffectiveLoops() < 0; }
    int completedLoops() const { return loopsDone_; }
    double position() const { return pos_; }
    // Delay plus every cycle (the delay plus one cycle for an endless nested tween).
    double FullDuration() const;
    // True when this tween or a sequence around it has been killed: stop at once.
    bool Halted() const;
    // Its target was set and has since been destroyed.
    bool TargetGone() const { return settings.hasTarget && !settings.target.get(); }
    TweenEngine* engine() const;
    std::shared_ptr<CompletionState> completion();

    // Type-specific options; false when this kind of tween has no such option.
    virtual bool SetRelative(bool relative);
    virtual bool MakeFrom(bool relative);

    // --- driving (roots by the engine, nested ones by their sequence)
    void StepBy(float dt);
    // Moves to local time `t` (negative: before the start), firing callbacks unless `quiet`.
    void MoveTo(double t, bool quiet);
    void CompleteNow();
    void Restart(bool includeDelay);
    void Rewind(bool includeDelay);
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    // Kill: OnKill runs (after completing first when asked). KillQuietly: no callback at all.
    void Kill(bool complete);
    void KillQuietly();

protected:
    TweenCore() = default;

    // The first time the tween starts (after its delay): read start values.
    virtual void CaptureStart() = 0;
    // Puts the tween at `pos` seconds into cycle `loop`.
    virtual void ApplyCycle(int loop, double pos, bool quiet) = 0;
    // Back to the state before its start.
    virtual void RewindToStart(bool quiet) = 0;
    // Makes every handle to this tween (and to tweens inside it) read empty.
    virtual void InvalidateAll();

    // Runs a user callback; false when the tween was halted by it.
    bool Fire(const TweenCallback& callback, const char* where);
    int EffectiveLoops() const;

private:
    friend class engine::TweenEngine;
    friend class SequenceCore;

    void Finish(bool quiet);

    TweenCore* parent_ = nullptr;
    TweenEngine* engine_ = nullptr;
    std::size_t slot_ = 0;

    double time_ = -1.0;  // negative: before the start
    int loopsDone_ = 0;
    double pos_ = 0.0;
    bool hasRun_ = false;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool playing_ = true;
    std::shared_ptr<CompletionState> completion_;
};

// A timeline of nested tweens and callbacks.
class SequenceCore : public TweenCore {
public:
    SequenceCore();

    // Places `tween` (a root that has not run yet) at `at`; with `prepend`, shifts the rest by its length.
    bool Insert(double at, std::unique_ptr<TweenCore> tween, bool prepend);
    void InsertCallback(double at, TweenCallback callback, bool prepend);
    void Shift(double seconds);
    double lastInsert() const { return lastInsert_; }
    void SetLength(double length);

protected:
    void CaptureStart() override {}
    void ApplyCycle(int loop, double pos, bool quiet) override;
    void RewindToStart(bool quiet) override;
    void InvalidateAll() override;

private:
    struct Item {
        double start = 0.0;
        std::unique_ptr<TweenCore> tween;  // null for a callback
        TweenCallback callback;
        bool reached = false;  // callbacks: the play head is at or past it
    };
    void AddItem(Item item, bool prepend);
    // Moves every item to sequence time `p` (negative: before everything), in play order.
    void Drive(double p, bool quiet);

    std::vector<Item> items_;
    double lastInsert_ = 0.0;
    double head_ = -1.0;
    int headLoop_ = 0;
};

}  // namespace detail
}  // namespace engine
