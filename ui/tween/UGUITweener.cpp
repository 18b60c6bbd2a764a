/*
 * Advances a progress factor by elapsed time, eases it and hands the result to the concrete tween
 * through OnUpdate. Update applies the delay and the style, Sample does the shaping, and Finish
 * takes the last sample, disables the tween and runs the callbacks. The size of the step follows
 * the duration while its sign holds the direction, so code that turns the tween refreshes the step
 * through amountPerDelta first and sets the sign after. Callbacks may restart, change or destroy
 * the tween, and the order of steps in Finish is built around that.
 */
#include "ui/tween/UGUITweener.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "core/ui/UGUITools.h"
#include "engine/app/Time.h"
#include "engine/object/Log.h"
#include "engine/tween/Ease.h"
#include "ui/delegates/UGUIMessage.h"

namespace quell {

namespace {

// Each method's curve, and the one that its steeper variant shapes the eased value with once more.
// BounceIn bounces on arrival, as the engine's Out shape does.
struct MethodCurves {
    engine::Ease ease;
    engine::Ease steeper;
};

MethodCurves CurvesOf(UGUITweener::Method method) {
    using engine::Ease;
    switch (method) {
        case UGUITweener::Method::EaseIn:
            return {Ease::InSine, Ease::InQuad};
        case UGUITweener::Method::EaseOut:
            return {Ease::OutSine, Ease::OutQuad};
        case UGUITweener::Method::EaseInOut:
            return {Ease::InOutCycloid, Ease::InOutQuad};
        // Both bounce methods pair with Linear, so steeperCurves leaves their shape as it is.
        case UGUITweener::Method::BounceIn:
            return {Ease::OutBounceRounded, Ease::Linear};
        case UGUITweener::Method::BounceOut:
            return {Ease::InBounceRounded, Ease::Linear};
        case UGUITweener::Method::Linear:
            break;
    }
    return {Ease::Linear, Ease::Linear};
}

float Fraction(float v) {
    return v - std::floor(v);
}

}  // namespace

engine::Ref<UGUITweener> UGUITweener::current;

engine::AnimationCurve UGUITweener::DefaultCurve() {
    return engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}});
}

// The step is recomputed only when duration differs from the value it was last computed for. A
// duration of 0.5 gives 2 per second; zero or less gives 1000. The old sign is carried over, so a
// new duration does not turn a reversed tween around.
float UGUITweener::amountPerDelta() {
    if (mDuration != duration) {
        mDuration = duration;
        const float magnitude = std::abs(duration > 0.0f ? 1.0f / duration : 1000.0f);
        mAmountPerDelta = magnitude * (mAmountPerDelta < 0.0f ? -1.0f : 1.0f);
    }
    return mAmountPerDelta;
}

void UGUITweener::SetTweenFactor(float factor) {
    mFactor = std::clamp(factor, 0.0f, 1.0f);
}

UGUITweener::Direction UGUITweener::direction() {
    return amountPerDelta() < 0.0f ? Direction::Reverse : Direction::Forward;
}

void UGUITweener::Start() {
    Update();
}

void UGUITweener::Update() {
    const float delta = ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    const double time = ignoreTimeScale ? engine::Time::unscaledTime() : engine::Time::time();
    // The start time is fixed on the first step after enabling, on the same clock that later steps
    // compare with.
    if (!mStarted) {
        mStarted = true;
        mStartTime = time + delay;
    }
    if (time < mStartTime) return;

    mFactor += amountPerDelta() * delta;
    switch (style) {
        case Style::Loop:
            // A factor of 1.25 wraps to 0.25, which keeps the overshoot instead of losing it.
            if (mFactor > 1.0f) mFactor -= std::floor(mFactor);
            break;
        case Style::PingPong:
            if (mFactor > 1.0f) {
                // The overshoot is reflected: 1.25 becomes 0.75 and runs back, and below, -0.2
                // becomes 0.2 and runs forward.
                mFactor = 1.0f - Fraction(mFactor);
                mAmountPerDelta = -mAmountPerDelta;
            } else if (mFactor < 0.0f) {
                mFactor = Fraction(-mFactor);
                mAmountPerDelta = -mAmountPerDelta;
            }
            break;
        case Style::Once:
            // Either end finishes the tween, so a reversed one ends at 0. The comparison is
            // strict: a factor of exactly 1 is sampled as a normal step and finishes on the next.
            if (duration == 0.0f || mFactor > 1.0f || mFactor < 0.0f) {
                Finish();
                return;
            }
            break;
    }
    Sample(mFactor, false);
}

void UGUITweener::OnDisable() {
    // The delay counts again from the next enable.
    mStarted = false;
}

void UGUITweener::Finish() {
    mFactor = std::clamp(mFactor, 0.0f, 1.0f);
    Sample(mFactor, true);
    // Disabling comes before the callbacks, so a callback that restarts the tween leaves it
    // enabled.
    SetEnabled(false);
    // A finish of this tween is already running further up: its callbacks are not run twice.
    if (current.get() == this) return;

    // This reference shows after the callbacks whether the tween still exists; if not, no member
    // may be touched. The previous tween is put back on both ways out, because one tween's finish
    // can run inside another's.
    engine::Ref<UGUITweener> self(this);
    const engine::Ref<UGUITweener> previous = current;
    current = self;

    // Callbacks run from their own list; what they add goes to the fresh one and stays.
    mTemp = std::make_shared<UGUIEventDelegate::List>(std::move(onFinished));
    onFinished.clear();
    // A second owner keeps the list alive while it runs, even if the tween and its mTemp go away.
    const std::shared_ptr<UGUIEventDelegate::List> running = mTemp;
    UGUIEventDelegate::Execute(running.get());
    if (!self) {
        current = previous;
        return;
    }
    // One-shot callbacks are dropped here; the rest rejoin whatever was added meanwhile.
    for (const auto& del : *running)
        if (del && !del->oneShot) UGUIEventDelegate::Add(&onFinished, del, false);
    mTemp.reset();

    if (eventReceiver && !callWhenFinished.empty())
        UGUIMessage::Send(eventReceiver.get(), callWhenFinished, engine::Value(self));
    current = previous;
}

// Only the input is clamped. The order is method, steeper variant, then curve, and the curve's
// result goes to OnUpdate as it is, so a custom curve may pass values outside 0 to 1.
void UGUITweener::Sample(float factor, bool isFinished) {
    const MethodCurves curves = CurvesOf(method);
    float v = engine::EaseValue(curves.ease, std::clamp(factor, 0.0f, 1.0f));
    if (steeperCurves) v = engine::EaseValue(curves.steeper, v);
    if (animationCurve) v = animationCurve->Evaluate(v);
    OnUpdate(v, isFinished);
}

// The factor is kept, so play goes on from where the tween stands.
void UGUITweener::Play(bool forward) {
    const float amount = std::abs(amountPerDelta());
    mAmountPerDelta = forward ? amount : -amount;
    SetEnabled(true);
    Update();
}

void UGUITweener::Toggle() {
    const float amount = std::abs(amountPerDelta());
    // Any factor above 0 runs backward, whatever the direction was.
    mAmountPerDelta = mFactor > 0.0f ? -amount : amount;
    SetEnabled(true);
}

void UGUITweener::ResetToBeginning() {
    // Clearing the flag makes the delay count again; neither the enabled flag nor the callbacks
    // are touched.
    mStarted = false;
    mFactor = amountPerDelta() < 0.0f ? 1.0f : 0.0f;
    Sample(mFactor, false);
}

void UGUITweener::SetOnFinished(UGUICallback call) {
    UGUIEventDelegate::Set(&onFinished, std::move(call));
}

void UGUITweener::SetOnFinished(std::shared_ptr<UGUIEventDelegate> del) {
    UGUIEventDelegate::Set(&onFinished, std::move(del));
}

void UGUITweener::AddOnFinished(UGUICallback call) {
    UGUIEventDelegate::Add(&onFinished, std::move(call));
}

void UGUITweener::AddOnFinished(const std::shared_ptr<UGUIEventDelegate>& del) {
    UGUIEventDelegate::Add(&onFinished, del);
}

void UGUITweener::RemoveOnFinished(const std::shared_ptr<UGUIEventDelegate>& del) {
    UGUIEventDelegate::Remove(&onFinished, del);
    // During a finish the callbacks sit in mTemp, so removing from onFinished alone would let this
    // one be added back afterwards.
    if (mTemp) UGUIEventDelegate::Remove(mTemp.get(), del);
}

void UGUITweener::Restart(const engine::Value& from, const engine::Value& to, float duration_, float delay_,
                          Method method_, Style style_) {
    // An end given as none keeps its earlier value. The callbacks in onFinished, the time scale
    // choice and steeperCurves also survive a restart.
    if (!from.IsNone()) SetFromValue(from);
    if (!to.IsNone()) SetToValue(to);
    mStarted = false;
    duration = duration_;
    delay = delay_;
    mFactor = 0.0f;
    // This must follow the new duration; the absolute value makes the tween run forward even if it
    // was last reversed.
    mAmountPerDelta = std::abs(amountPerDelta());
    method = method_;
    style = style_;
    animationCurve = DefaultCurve();
    eventReceiver.Reset();
    callWhenFinished.clear();
    SetEnabled(true);
}

void UGUITweener::FinishAtOnce() {
    mFactor = 1.0f;
    Finish();
}

bool UGUITweener::Accepts(const engine::Value& value, engine::ValueKind kind) const {
    if (value.Fits(kind)) return true;
    engine::Log::Error("{} takes a {} value, not {}", ShortTypeName(DemangledName(typeid(*this))),
                       engine::ToString(kind), engine::ToString(value.kind()));
    return false;
}

void UGUITweener::LogUnableToAdd(const std::string& typeName, const engine::GameObject* go) {
    engine::Log::Error("Unable to add {} to {}", typeName, UGUITools::GetHierarchy(go));
}

nlohmann::json UGUITweener::animationCurveJson() const {
    return animationCurve ? animationCurve->ToJson() : nlohmann::json();
}

void UGUITweener::SetAnimationCurveJson(nlohmann::json keys) {
    if (keys.is_null()) {
        animationCurve.reset();
        return;
    }
    if (auto curve = engine::AnimationCurve::FromJson(keys)) {
        animationCurve = std::move(curve).value();
    } else {
        // Keys that cannot be read are logged and the present curve stays.
        engine::Log::Error("{}: animationCurve: {}", name(), curve.error().message);
    }
}

}  // namespace quell
