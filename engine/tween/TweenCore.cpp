/*
 * Turns local time into cycles, values and callbacks for a single tween or a whole timeline.
 * StepBy adds frame time to a root and hands the sum to MoveTo, which finds the cycle, calls
 * ApplyCycle and fires the callbacks. A sequence's ApplyCycle bends the position by its ease, and
 * Drive passes it on to MoveTo of the nested tweens. User callbacks can kill the tween or its
 * sequence midway, so Halted is checked after them; killing only marks a core, and its owner frees
 * it later.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/Log.h"
#include "engine/scene/SafeCall.h"
#include "engine/tween/TweenEngine.h"

namespace engine::detail {

void CompletionState::Fire() {
    if (completed || dropped) return;
    // The flag is set and the list moved out before any callback runs, so one that changes the
    // subscribers cannot disturb the loop.
    completed = true;
    auto pending = std::move(subscribers);
    subscribers.clear();
    for (auto& [id, callback] : pending) SafeCall("tween completion", callback);
}

void CompletionState::Drop() {
    if (completed) return;
    dropped = true;
    subscribers.clear();
}

// ---------------------------------------------------------------------------------------------- core

TweenCore::~TweenCore() {
    if (completion_ && !complete_) completion_->Drop();
}

int TweenCore::EffectiveLoops() const {
    int loops = settings.loops == 0 ? 1 : settings.loops;
    // An endless cycle of no length, or endless inside a timeline, would never let time move on.
    if (loops < 0 && (parent_ != nullptr || settings.duration <= 0.0f)) loops = 1;
    return loops;
}

double TweenCore::FullDuration() const {
    const int loops = EffectiveLoops();
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(settings.delay) + static_cast<double>(settings.duration) * loops;
}

bool TweenCore::Halted() const {
    for (const TweenCore* t = this; t; t = t->parent_)
        if (t->killed_) return true;
    return false;
}

TweenEngine* TweenCore::engine() const {
    const TweenCore* root = this;
    while (root->parent_) root = root->parent_;
    return root->engine_;
}

std::shared_ptr<CompletionState> TweenCore::completion() {
    if (!completion_) {
        completion_ = std::make_shared<CompletionState>();
        if (complete_) completion_->completed = true;
        if (killed_ && !complete_) completion_->dropped = true;
    }
    return completion_;
}

bool TweenCore::SetRelative(bool) {
    return false;
}
bool TweenCore::MakeFrom(bool) {
    return false;
}

bool TweenCore::Fire(const TweenCallback& callback, const char* where) {
    if (callback) {
        // A copy: the callback may replace itself on this tween while it runs.
        TweenCallback call = callback;
        SafeCall(where, call);
    }
    return !Halted();
}

void TweenCore::InvalidateAll() {
    Invalidate();
}

void TweenCore::StepBy(float dt) {
    if (killed_ || complete_ || !playing_) return;
    if (TargetGone()) {
        KillQuietly();
        return;
    }
    // The -1 of a tween not yet begun counts as 0, so a first step of 0.02 lands on 0.02. Speed
    // scales the delay too, since local time includes it.
    MoveTo(std::max(time_, 0.0) + static_cast<double>(dt) * settings.speed, false);
}

// With delay 0.5, duration 2 and 3 loops, the full length is 6.5. Going from 1.0 to 5.0 gives
// local 4.5, which is cycle 2 at 0.5: cycles 0 and 1 are first applied at their ends, each with
// OnStepComplete, then cycle 2 is applied with a single OnUpdate.
void TweenCore::MoveTo(double t, bool quiet) {
    if (killed_) return;
    const double full = FullDuration();
    t = std::min(t, full);
    if (t < 0.0) t = -1.0;
    const double prev = time_;
    if (t == prev) return;
    time_ = t;
    if (t >= 0.0) hasRun_ = true;

    const double delay = settings.delay;
    if (t < delay) {
        // Falling back into the delay undoes the tween, but started_ stays set: a replay neither
        // captures start values again nor repeats OnStart.
        if (started_ && prev >= delay) {
            complete_ = false;
            loopsDone_ = 0;
            pos_ = 0.0;
            RewindToStart(quiet);
        }
        return;
    }
    if (!started_) {
        started_ = true;
        CaptureStart();
        if (!quiet && !Fire(settings.onStart, "tween OnStart")) return;
    }

    const double d = settings.duration;
    const int loops = EffectiveLoops();
    const double local = t - delay;
    int loopT;
    double posT;
    // Against the clamped time itself: delay + cycles - delay need not give the cycles back exactly.
    const bool completes = loops >= 0 && t >= full;
    if (completes) {
        loopT = loops;
        posT = d;
    } else {
        // A zero d never gets here: its full length equals the delay, so it completes above.
        // Rounding may push the quotient up to loops, hence the cap.
        loopT = static_cast<int>(std::floor(local / d));
        if (loops >= 0) loopT = std::min(loopT, loops - 1);
        posT = std::clamp(local - loopT * d, 0.0, d);
    }

    if (prev < delay || t >= prev) {
        if (complete_) return;
        while (loopsDone_ < loopT) {
            ApplyCycle(loopsDone_, d, quiet);
            if (Halted()) return;
            pos_ = d;
            ++loopsDone_;
            const bool last = completes && loopsDone_ == loops;
            if (!quiet) {
                if (last && !Fire(settings.onUpdate, "tween OnUpdate")) return;
                if (!Fire(settings.onStepComplete, "tween OnStepComplete")) return;
            }
            if (last) {
                Finish(quiet);
                return;
            }
            pos_ = 0.0;
        }
    } else {
        // Going back from 6.5 to 1.0 with the same numbers, loopsDone_ drops from 3 to 2, cycles 2
        // and 1 are applied at their starts, then cycle 0 at 0.5. No OnStepComplete runs in this
        // direction.
        complete_ = false;
        if (loops >= 0 && loopsDone_ >= loops) {
            loopsDone_ = loops - 1;
            pos_ = d;
        }
        while (loopsDone_ > loopT) {
            ApplyCycle(loopsDone_, 0.0, quiet);
            if (Halted()) return;
            --loopsDone_;
            pos_ = d;
        }
    }
    ApplyCycle(loopT, posT, quiet);
    if (Halted()) return;
    pos_ = posT;
    if (!quiet) Fire(settings.onUpdate, "tween OnUpdate");
}

void TweenCore::Finish(bool quiet) {
    // Set before the callbacks, so a kill inside OnComplete does not drop the subscribers, who
    // still hear of the completion.
    complete_ = true;
    if (quiet) return;
    Fire(settings.onComplete, "tween OnComplete");
    if (completion_) completion_->Fire();
    // OnComplete may have restarted the tween, so complete_ is read again. Nested tweens are left
    // alive for their sequence to rewind and replay.
    if (!killed_ && !parent_ && settings.autoKill && complete_) Kill(false);
}

void TweenCore::CompleteNow() {
    if (killed_ || complete_) return;
    if (!infinite()) {
        MoveTo(FullDuration(), false);
        return;
    }
    // Endless: it ends where the cycle it is in ends.
    time_ = std::max(time_, static_cast<double>(settings.delay));
    hasRun_ = true;
    if (!started_) {
        started_ = true;
        CaptureStart();
        if (!Fire(settings.onStart, "tween OnStart")) return;
    }
    ApplyCycle(loopsDone_, settings.duration, false);
    if (Halted()) return;
    pos_ = settings.duration;
    ++loopsDone_;
    if (!Fire(settings.onUpdate, "tween OnUpdate")) return;
    if (!Fire(settings.onStepComplete, "tween OnStepComplete")) return;
    Finish(false);
}

void TweenCore::Restart(bool includeDelay) {
    if (killed_) return;
    MoveTo(-1.0, true);
    complete_ = false;
    loopsDone_ = 0;
    pos_ = 0.0;
    if (!includeDelay && settings.delay > 0.0f) time_ = settings.delay;
    playing_ = true;
}

void TweenCore::Rewind(bool includeDelay) {
    Restart(includeDelay);
    playing_ = false;
}

void TweenCore::Kill(bool complete) {
    if (killed_) return;
    if (complete && !complete_) {
        CompleteNow();
        // Completing may have auto-killed the tween, which already ran OnKill.
        if (killed_) return;
    }
    KillQuietly();
    Fire(settings.onKill, "tween OnKill");
}

void TweenCore::KillQuietly() {
    if (killed_) return;
    killed_ = true;
    if (completion_ && !complete_) completion_->Drop();
    InvalidateAll();
    if (engine_) TweenEngineAccess::MarkDirty(*engine_);
}

// ------------------------------------------------------------------------------------------ sequence

SequenceCore::SequenceCore() {
    settings.ease = Easing(Ease::Linear);
}

void SequenceCore::AddItem(Item item, bool prepend) {
    // Equal starts keep the order of adding: with items at 0, 1 and 1, a new one at 1 goes last,
    // while a prepended one at 0 goes first.
    auto at = prepend ? std::lower_bound(items_.begin(), items_.end(), item.start,
                                         [](const Item& i, double s) { return i.start < s; })
                      : std::upper_bound(items_.begin(), items_.end(), item.start,
                                         [](double s, const Item& i) { return s < i.start; });
    items_.insert(at, std::move(item));
}

bool SequenceCore::Insert(double at, std::unique_ptr<TweenCore> tween, bool prepend) {
    if (!tween) return false;
    // The parent must be set before the length is read: it limits an endless tween to one cycle,
    // which would otherwise measure infinity and stretch the sequence with it.
    tween->parent_ = this;
    tween->engine_ = nullptr;
    const double length = tween->FullDuration();
    if (prepend) {
        Shift(length);
        at = 0.0;
    }
    at = std::max(at, 0.0);
    AddItem(Item{at, std::move(tween), {}, false}, prepend);
    lastInsert_ = at;
    SetLength(std::max(static_cast<double>(settings.duration), at + length));
    return true;
}

void SequenceCore::InsertCallback(double at, TweenCallback callback, bool prepend) {
    at = prepend ? 0.0 : std::max(at, 0.0);
    AddItem(Item{at, nullptr, std::move(callback), false}, prepend);
    lastInsert_ = at;
    SetLength(std::max(static_cast<double>(settings.duration), at));
}

void SequenceCore::Shift(double seconds) {
    for (auto& item : items_) item.start += seconds;
    lastInsert_ += seconds;
    SetLength(settings.duration + seconds);
}

void SequenceCore::SetLength(double length) {
    settings.duration = static_cast<float>(length);
}

void SequenceCore::ApplyCycle(int loop, double pos, bool quiet) {
    const double d = settings.duration;
    double p = pos;
    // Mirroring comes before easing, so a yoyo retraces the same curve: with d 4, pos 1 of cycle 1
    // becomes 3. The clamp keeps an overshooting ease inside the timeline.
    if (settings.loopType == LoopType::Yoyo && loop % 2 == 1) p = d - pos;
    if (d > 0.0)
        p = std::clamp(static_cast<double>(settings.ease.Evaluate(static_cast<float>(p / d))) * d, 0.0, d);
    if (loop != headLoop_) {
        // Other loop types jump silently between the ends of the timeline, which readies nested
        // tweens and callbacks to play again; a yoyo turns round where it stands.
        if (settings.loopType != LoopType::Yoyo) {
            // A new cycle starts from the top; stepping back into an earlier one starts from its end.
            Drive(loop > headLoop_ ? -1.0 : d, true);
            if (Halted()) return;
        }
        headLoop_ = loop;
    }
    Drive(p, quiet);
}

void SequenceCore::RewindToStart(bool quiet) {
    Drive(-1.0, quiet);
    headLoop_ = 0;
}

void SequenceCore::Drive(double p, bool quiet) {
    // Going back visits items last to first, so when two tweens animate the same value the earlier
    // one rewinds last and its start value stands.
    const bool forward = p >= head_;
    head_ = p;
    auto visit = [&](Item& item) {
        const double local = p < 0.0 ? -1.0 : p - item.start;
        if (item.tween) {
            item.tween->MoveTo(local, quiet);
        } else {
            const bool reached = local >= 0.0;
            // A callback fires on each crossing, in both directions: one at 2 fires as the head
            // goes from 1.9 to 2.1 and again on the way back. One at 0 stays reached when the head
            // returns to exactly 0.
            if (reached != item.reached) {
                item.reached = reached;
                if (!quiet) Fire(item.callback, "sequence callback");
            }
        }
        return !Halted();
    };
    if (forward) {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (!visit(items_[i])) return;
    } else {
        for (std::size_t i = items_.size(); i-- > 0;)
            if (!visit(items_[i])) return;
    }
}

void SequenceCore::InvalidateAll() {
    TweenCore::InvalidateAll();
    for (auto& item : items_)
        if (item.tween) item.tween->InvalidateAll();
}

}  // namespace engine::detail
