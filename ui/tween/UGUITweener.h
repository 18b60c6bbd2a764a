#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "core/text/TypeName.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/object/Ref.h"
#include "engine/object/Value.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "ui/delegates/UGUIEventDelegate.h"
#include "ui/tween/UGUIAnimationOrTween.h"

namespace quell {

// Base of the toolkit's tweens. While enabled it steps every frame: the progress factor runs
// from 0 to 1 (or back) over `duration`, is shaped by the easing method and the curve, and is
// handed to OnUpdate, which writes it to a property. A one-shot tween that reaches its end
// disables itself and runs its finish callbacks. The enabled flag is the playing flag.
class UGUITweener : public engine::Component {
public:
    enum class Method { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };
    enum class Style { Once = 0, Loop = 1, PingPong = 2 };
    using Direction = UGUIAnimationOrTween::Direction;

    // The tween whose finish callbacks are running; empty otherwise.
    static engine::Ref<UGUITweener> current;

    // The identity on [0, 1].
    static engine::AnimationCurve DefaultCurve();

    Method method = Method::Linear;
    Style style = Style::Once;
    std::optional<engine::AnimationCurve> animationCurve = DefaultCurve();
    bool ignoreTimeScale = false;  // run on unscaled time
    float delay = 0.0f;            // seconds from the first step after enabling to the first advance
    float duration = 1.0f;
    bool steeperCurves = false;
    bool playOnEnable = false;
    int tweenGroup = 0;
    UGUIEventDelegate::List onFinished;
    engine::Ref<engine::GameObject> eventReceiver;
    std::string callWhenFinished;

    // The start and end values, held as values of the concrete tween's kind.
    virtual engine::Value fromValue() const { return {}; }
    virtual void SetFromValue(const engine::Value& /*value*/) {}
    virtual engine::Value toValue() const { return {}; }
    virtual void SetToValue(const engine::Value& /*value*/) {}

    // Factor change per second; its sign is the direction.
    float amountPerDelta();
    float tweenFactor() const { return mFactor; }
    // Stored clamped to [0, 1]; nothing is sampled.
    void SetTweenFactor(float factor);
    Direction direction();

    // Enables the tween in that direction and steps once at once.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Turns around (forward from a factor of 0) and enables; no step now.
    void Toggle();
    // Back to the start of the present direction, sampled there.
    void ResetToBeginning();
    void Sample(float factor, bool isFinished);
    virtual void OnUpdate(float factor, bool isFinished) = 0;

    void SetOnFinished(UGUICallback call);
    void SetOnFinished(std::shared_ptr<UGUIEventDelegate> del);
    void AddOnFinished(UGUICallback call);
    void AddOnFinished(const std::shared_ptr<UGUIEventDelegate>& del);
    void RemoveOnFinished(const std::shared_ptr<UGUIEventDelegate>& del);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // Finds the object's tween T of group 0 (adding one when there is none) and sets it playing
    // forward from the start. None, logged, when no tween can be added.
    template <class T>
    static T* Begin(engine::GameObject* go, const engine::Value& from, const engine::Value& to,
                    float duration, float delay = 0.0f, Method method = Method::Linear,
                    Style style = Style::Once);
    template <class T>
    static T* Begin(engine::GameObject* go, float duration) {
        return Begin<T>(go, {}, {}, duration);
    }

    // The curve as templates write it (see AnimationCurve::FromJson); null for none.
    nlohmann::json animationCurveJson() const;
    void SetAnimationCurveJson(nlohmann::json keys);

    // The first frame steps once before the frame's regular step.
    void Start() override;
    void Update() override;
    void OnDisable() override;

protected:
    // Ends at the end value now, finish callbacks included: a Begin without a duration.
    void FinishAtOnce();
    // Whether a start or end value given as `value` fits the tween's kind; logged when not.
    bool Accepts(const engine::Value& value, engine::ValueKind kind) const;

    bool mStarted = false;
    double mStartTime = 0.0;
    float mDuration = 0.0f;
    float mAmountPerDelta = 1000.0f;
    float mFactor = 0.0f;
    // The callbacks being run while the tween finishes.
    std::shared_ptr<UGUIEventDelegate::List> mTemp;

private:
    void Finish();
    void Restart(const engine::Value& from, const engine::Value& to, float duration, float delay,
                 Method method, Style style);
    static void LogUnableToAdd(const std::string& typeName, const engine::GameObject* go);
};

template <class T>
T* UGUITweener::Begin(engine::GameObject* go, const engine::Value& from, const engine::Value& to,
                      float duration, float delay, Method method, Style style) {
    static_assert(std::is_base_of_v<UGUITweener, T>);
    T* comp = go ? go->GetComponent<T>() : nullptr;
    // Tweens of a group belong to a tween group's play; Begin leaves them alone.
    if (comp && comp->tweenGroup != 0) {
        comp = nullptr;
        for (T* t : go->GetComponents<T>()) {
            if (t->IsAlive() && t->tweenGroup == 0) {
                comp = t;
                break;
            }
        }
    }
    if (!comp) {
        comp = go ? go->AddComponent<T>() : nullptr;
        if (!comp || !comp->IsAlive()) {
            LogUnableToAdd(ShortTypeName(TypeName<T>()), go);
            return nullptr;
        }
    }
    static_cast<UGUITweener*>(comp)->Restart(from, to, duration, delay, method, style);
    return comp;
}

}  // namespace quell
