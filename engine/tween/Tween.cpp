/*
 * Implements the handles through which game code controls, configures and assembles tweens. A
 * handle looks up its core on each call, and a call on a tween that is gone does nothing or
 * returns a neutral value. Playback controls go through Control and so run under the engine's
 * guard, while option setters write straight into the core's settings. Sequences are built by
 * moving tweens out of the engine and into the sequence, which is possible only before either has
 * played. Misuse is logged as a warning rather than reported to the caller.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/object/Log.h"
#include "engine/scene/SafeCall.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

using detail::TweenCore;
using detail::TweenEngineAccess;

namespace {

// Runs a control of a root tween under its engine's guard.
template <class Fn>
void Control(TweenCore* core, const char* what, Fn&& fn) {
    // A dead handle is ignored silently, while a nested tween is refused with a warning, since
    // moving it alone would put it out of step with its sequence.
    if (!core) return;
    if (core->nested()) {
        Log::Warning("tween {}: a tween inside a sequence is played by its sequence", what);
        return;
    }
    if (TweenEngine* engine = core->engine()) TweenEngineAccess::Run(*engine, core, what, fn);
}

}  // namespace

// -------------------------------------------------------------------------------------- completion

TweenCompletion::SubscriptionId TweenCompletion::Subscribe(TweenCallback callback) {
    // Zero means that nothing was registered, and Unsubscribe ignores it. A completion that has
    // already happened runs the callback right here, before Subscribe returns, so callers must be
    // ready for that; a dropped one never calls it.
    if (!callback || !state_ || state_->dropped) return 0;
    if (state_->completed) {
        SafeCall("tween completion", callback);
        return 0;
    }
    const SubscriptionId id = state_->nextId++;
    state_->subscribers.emplace_back(id, std::move(callback));
    return id;
}

void TweenCompletion::Unsubscribe(SubscriptionId id) {
    if (!state_ || id == 0) return;
    auto& subs = state_->subscribers;
    subs.erase(std::remove_if(subs.begin(), subs.end(), [id](const auto& s) { return s.first == id; }),
               subs.end());
}

bool TweenCompletion::IsCompleted() const {
    return state_ && state_->completed;
}

// A dropped completion is neither pending nor completed, so a waiter should watch IsPending rather
// than wait for IsCompleted to turn true.
bool TweenCompletion::IsPending() const {
    return state_ && !state_->completed && !state_->dropped;
}

// ------------------------------------------------------------------------------------------ handle

bool TweenHandle::IsActive() const {
    return core() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const TweenCore* c = core();
    return c && c->playing() && !c->complete();
}

// False for a tween that has been killed, even if it finished first. To learn the outcome later,
// take Completion() while the tween is still alive.
bool TweenHandle::IsComplete() const {
    const TweenCore* c = core();
    return c && c->complete();
}

bool TweenHandle::IsNested() const {
    const TweenCore* c = core();
    return c && c->nested();
}

float TweenHandle::Elapsed(bool includeLoops) const {
    const TweenCore* c = core();
    if (!c) return 0.0f;
    // Without loops this is the position within the current cycle only. With a duration of 2, two
    // cycles done and a position of 0.5, the full count is 2 * 2 + 0.5 = 4.5.
    if (!includeLoops) return static_cast<float>(c->position());
    // Once complete, the last cycle is among the completed ones.
    const double cycles = c->completedLoops() * static_cast<double>(c->settings.duration);
    return static_cast<float>(c->complete() ? cycles : cycles + c->position());
}

float TweenHandle::Duration(bool includeLoops) const {
    const TweenCore* c = core();
    if (!c) return 0.0f;
    if (!includeLoops) return c->settings.duration;
    if (c->infinite()) return std::numeric_limits<float>::infinity();
    // FullDuration counts the delay, which is taken off again so that the result covers playing
    // time only. Endless tweens return above, before any sum is made.
    return static_cast<float>(c->FullDuration() - c->settings.delay);
}

int TweenHandle::CompletedLoops() const {
    const TweenCore* c = core();
    return c ? c->completedLoops() : 0;
}

Object* TweenHandle::target() const {
    const TweenCore* c = core();
    return c ? c->settings.target.get() : nullptr;
}

void TweenHandle::Kill(bool complete) {
    TweenCore* c = core();
    // The lookup is done once and the lambda works on that same core; Control handles the null
    // case, so the lambda needs no check of its own. The other controls follow this pattern.
    Control(c, "Kill", [&] { c->Kill(complete); });
}

void TweenHandle::Pause() {
    TweenCore* c = core();
    Control(c, "Pause", [&] { c->Pause(); });
}

void TweenHandle::Play() {
    TweenCore* c = core();
    Control(c, "Play", [&] { c->Play(); });
}

void TweenHandle::Restart(bool includeDelay) {
    TweenCore* c = core();
    Control(c, "Restart", [&] { c->Restart(includeDelay); });
}

void TweenHandle::Rewind(bool includeDelay) {
    TweenCore* c = core();
    Control(c, "Rewind", [&] { c->Rewind(includeDelay); });
}

void TweenHandle::Complete() {
    TweenCore* c = core();
    Control(c, "Complete", [&] { c->CompleteNow(); });
}

TweenCompletion TweenHandle::Completion() const {
    TweenCore* c = core();
    // A dead handle still yields a usable object: its state is marked dropped, so it is not
    // pending and a subscription to it returns 0.
    if (!c) {
        auto dropped = std::make_shared<detail::CompletionState>();
        dropped->dropped = true;
        return TweenCompletion(std::move(dropped));
    }
    return TweenCompletion(c->completion());
}

// Gate for the setters: null means leave the settings alone. With `timing` set, nested tweens are
// refused as well, because the sequence has already placed them by their length; ease, target and
// auto-kill stay open to change.
TweenCore* TweenHandle::Configurable(const char* what, bool timing) const {
    TweenCore* c = core();
    if (!c) return nullptr;
    if (timing && c->nested()) {
        Log::Warning("tween {}: the timing of a tween inside a sequence is fixed", what);
        return nullptr;
    }
    return c;
}

// ----------------------------------------------------------------------------------------- options

template <class Self>
Self& TweenOptions<Self>::SetDelay(float seconds) {
    if (TweenCore* c = Configurable("SetDelay", true)) c->settings.delay = std::max(0.0f, seconds);
    return self();
}

template <class Self>
Self& TweenOptions<Self>::SetLoops(int loops, LoopType type) {
    if (TweenCore* c = Configurable("SetLoops", true)) {
        // Every negative count is stored as -1 and zero is raised to one cycle: -3 becomes -1, 0
        // becomes 1 and 4 stays 4.
        c->settings.loops = loops < 0 ? -1 : std::max(1, loops);
        c->settings.loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenOptions<Self>::SetEase(Ease ease) {
    if (TweenCore* c = Configurable("SetEase", false)) c->settings.ease = Easing(ease);
    return self();
}

template <class Self>
Self& TweenOptions<Self>::SetEase(Ease ease, float param, float period) {
    if (TweenCore* c = Configurable("SetEase", false)) c->settings.ease = Easing(ease, param, period);
    return self();
}

template <class Self>
Self& TweenOptions<Self>::SetEase(EaseFunction curve) {
    // An empty function becomes Linear explicitly. An Easing built from it would count as not
    // custom and fall back to the default OutQuad.
    if (TweenCore* c = Configurable("SetEase", false))
        c->settings.ease = curve ? Easing(std::move(curve)) : Easing(Ease::Linear);
    return self();
}

template <class Self>
Self& TweenOptions<Self>::SetSpeed(float speed) {
    // Negative speeds become 0, so a tween cannot be run backwards through this setting.
    if (TweenCore* c = Configurable("SetSpeed", true)) c->settings.speed = std::max(0.0f, speed);
    return self();
}

template <class Self>
Self& TweenOptions<Self>::SetUnscaled(bool unscaled) {
    if (TweenCore* c = Configurable("SetUnscaled", true)) c->settings.unscaled = unscaled;
    return self();
}

template <class Self>
Self& TweenOptions<Self>::SetAutoKill(bool autoKill) {
    if (TweenCore* c = Configurable("SetAutoKill", false)) c->settings.autoKill = autoKill;
    return self();
}

template <class Self>
Self& TweenOptions<Self>::SetTarget(Object* target) {
    if (TweenCore* c = Configurable("SetTarget", false)) {
        // The flag is kept beside the reference, so that having been given a target can be told
        // apart from what the reference currently yields. Passing null clears the flag.
        c->settings.target = Ref<Object>(target);
        c->settings.hasTarget = target != nullptr;
    }
    return self();
}

template <class Self>
Self& TweenOptions<Self>::OnStart(TweenCallback callback) {
    // The callback setters skip Configurable, so they also work on nested tweens and give no
    // warning on a dead handle. Each holds one callback: a second call replaces the first.
    if (TweenCore* c = core()) c->settings.onStart = std::move(callback);
    return self();
}

template <class Self>
Self& TweenOptions<Self>::OnUpdate(TweenCallback callback) {
    if (TweenCore* c = core()) c->settings.onUpdate = std::move(callback);
    return self();
}

template <class Self>
Self& TweenOptions<Self>::OnStepComplete(TweenCallback callback) {
    if (TweenCore* c = core()) c->settings.onStepComplete = std::move(callback);
    return self();
}

template <class Self>
Self& TweenOptions<Self>::OnComplete(TweenCallback callback) {
    if (TweenCore* c = core()) c->settings.onComplete = std::move(callback);
    return self();
}

template <class Self>
Self& TweenOptions<Self>::OnKill(TweenCallback callback) {
    if (TweenCore* c = core()) c->settings.onKill = std::move(callback);
    return self();
}

// The setters are defined in this source file, so both handle types must be instantiated here for
// other files to link to them.
template class TweenOptions<Tween>;
template class TweenOptions<Sequence>;

// ------------------------------------------------------------------------------------------- tween

Tween& Tween::SetRelative(bool relative) {
    TweenCore* c = core();
    // The order matters: once the tween has started, the core's SetRelative is not called at all.
    // Otherwise its false result means that this kind of tween does not support the option.
    if (c && (c->started() || !c->SetRelative(relative)))
        Log::Warning("tween SetRelative: only for a value tween that has not started");
    return *this;
}

Tween& Tween::From(bool relative) {
    TweenCore* c = core();
    // It shows its start value at once, so the setter runs now, under the engine's guard.
    bool done = false;
    // `done` stays false when Control refuses to run the lambda, so a nested tween gets the
    // warning below as well as the one from Control.
    if (c && !c->hasRun()) Control(c, "From", [&] { done = c->MakeFrom(relative); });
    if (c && !done) Log::Warning("tween From: only for a value tween that has not played yet");
    return *this;
}

// ---------------------------------------------------------------------------------------- sequence

Sequence Sequence::Create() {
    auto core = std::make_unique<detail::SequenceCore>();
    // The engine takes ownership of the core; the returned Sequence is only a handle to it.
    return Sequence(TweenEngineAccess::Add(TweenEngine::Instance(), std::move(core)));
}

// Each edit of a sequence passes through here, and null means that it must not be touched. The
// cast relies on a Sequence handle being made only for a SequenceCore.
detail::SequenceCore* Sequence::Editable() const {
    auto* s = static_cast<detail::SequenceCore*>(core());
    if (!s) return nullptr;
    if (s->hasRun() || s->nested()) {
        Log::Warning("sequence: it can no longer change once it has played or been nested");
        return nullptr;
    }
    return s;
}

void Sequence::Add(const TweenHandle& tween, double at, bool prepend) {
    detail::SequenceCore* s = Editable();
    if (!s) return;
    TweenCore* t = tween.core();
    if (!t) {
        Log::Warning("sequence: the tween to add has been killed");
        return;
    }
    // The checks keep ownership simple: a sequence cannot contain itself, and a tween has one
    // parent at most. It must also still belong to an engine, because Take moves it from there
    // into the sequence.
    if (t == s || t->nested() || t->hasRun() || !t->engine()) {
        Log::Warning("sequence: only a tween that has not played and is in no sequence can be added");
        return;
    }
    s->Insert(at, TweenEngineAccess::Take(*t->engine(), t), prepend);
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    // The current length is the end of the sequence, so the new tween starts where everything so
    // far stops.
    if (auto* s = Editable()) Add(tween, s->settings.duration, false);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (auto* s = Editable()) Add(tween, s->lastInsert(), false);
    return *this;
}

Sequence& Sequence::Insert(float atTime, const TweenHandle& tween) {
    if (Editable()) Add(tween, atTime, false);
    return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
    if (Editable()) Add(tween, 0.0, true);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Adds no child, only length: a sequence of 1.5 seconds with 0.5 appended asks for 2.0, and
    // the next Append starts from the new end. Negative intervals count as zero, so this cannot
    // shorten it.
    if (auto* s = Editable()) s->SetLength(s->settings.duration + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    // Moves the existing content later instead of adding an entry; a negative interval shifts by
    // zero.
    if (auto* s = Editable()) s->Shift(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    if (auto* s = Editable()) s->InsertCallback(s->settings.duration, std::move(callback), false);
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, TweenCallback callback) {
    if (auto* s = Editable()) s->InsertCallback(atTime, std::move(callback), false);
    return *this;
}

Sequence& Sequence::PrependCallback(TweenCallback callback) {
    // The last argument is true only in the prepend calls, which sets them apart from an ordinary
    // insert at time 0.
    if (auto* s = Editable()) s->InsertCallback(0.0, std::move(callback), true);
    return *this;
}

}  // namespace engine
