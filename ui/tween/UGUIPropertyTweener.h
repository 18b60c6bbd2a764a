#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/object/Color.h"
#include "engine/object/Value.h"
#include "engine/scene/GameObject.h"
#include "ui/tween/UGUITweener.h"

namespace quell {

// How a member turns the shaped factor into a value between `from` and `to`.
enum class UGUITweenLerp {
    Free,     // from * (1 - f) + to * f: a curve overshooting 1 carries the value past `to`
    Clamped,  // from + (to - from) * f, with f held to [0, 1]
    Rounded,  // as Free, then to the nearest whole number, halves to the even one
};

// What the first frame shows when there is no delay: the object as it was placed, or `from`, so
// that it does not flash at its editor value for a frame.
enum class UGUITweenFirstFrame { AsPlaced, ShowFrom };

// The body every property tween shares: typed start and end values, boxed for templates, the lerp
// between them, the start/end helpers and the steps of the members' Begin. A member T only says
// how to read and write its property, as `value()` and `SetValue(V)`.
template <class T, class V, UGUITweenLerp L = UGUITweenLerp::Free,
          UGUITweenFirstFrame F = UGUITweenFirstFrame::AsPlaced>
class UGUIPropertyTweener : public UGUITweener {
public:
    V from;
    V to;

    engine::Value fromValue() const override { return engine::ValueTraits<V>::To(from); }
    void SetFromValue(const engine::Value& v) override { Unbox(v, from); }
    engine::Value toValue() const override { return engine::ValueTraits<V>::To(to); }
    void SetToValue(const engine::Value& v) override { Unbox(v, to); }

    void OnUpdate(float factor, bool /*isFinished*/) override { Show(Lerp(factor)); }

    void SetStartToCurrentValue() override { from = Current(); }
    void SetEndToCurrentValue() override { to = Current(); }

    void Start() override {
        if constexpr (F == UGUITweenFirstFrame::ShowFrom) {
            if (delay == 0.0f) Show(from);
        }
        UGUITweener::Start();
    }

    // A member whose property is held otherwise than its ends (a rotation between Euler angles)
    // hides these two.
    static V EndOf(const V& property) { return property; }
    static V PropertyOf(const V& end) { return end; }

protected:
    UGUIPropertyTweener(V from_, V to_) : from(from_), to(to_) {}

    // The members that have them publish these with a using-declaration.
    void SetCurrentValueToStart() { Show(from); }
    void SetCurrentValueToEnd() { Show(to); }

    V Lerp(float factor) const;

    // The member's Begin: the base Begin for T on `go`, from the present value to `end`.
    static T* BeginTo(engine::GameObject* go, float duration, const V& end);
    // Sets the ends of a tween just begun; without a duration it ends there at once.
    T* Aim(const V& end, float duration) { return Aim(Current(), end, duration); }
    T* Aim(const V& start, const V& end, float duration);

private:
    T& self() { return static_cast<T&>(*this); }
    V Current() { return T::EndOf(self().value()); }
    void Show(const V& end) { self().SetValue(T::PropertyOf(end)); }
    void Unbox(const engine::Value& v, V& into) {
        if (Accepts(v, engine::ValueTraits<V>::kind)) into = engine::ValueTraits<V>::From(v);
    }
};

template <class T, class V, UGUITweenLerp L, UGUITweenFirstFrame F>
V UGUIPropertyTweener<T, V, L, F>::Lerp(float factor) const {
    if constexpr (L == UGUITweenLerp::Clamped) {
        const float t = std::clamp(factor, 0.0f, 1.0f);
        if constexpr (std::is_same_v<V, engine::Color>)
            return engine::Color::Lerp(from, to, t);
        else
            return from + (to - from) * t;
    } else if constexpr (L == UGUITweenLerp::Rounded) {
        return static_cast<V>(
            std::nearbyint(static_cast<float>(from) * (1.0f - factor) + static_cast<float>(to) * factor));
    } else {
        return from * (1.0f - factor) + to * factor;
    }
}

template <class T, class V, UGUITweenLerp L, UGUITweenFirstFrame F>
T* UGUIPropertyTweener<T, V, L, F>::BeginTo(engine::GameObject* go, float duration, const V& end) {
    T* comp = UGUITweener::Begin<T>(go, duration);
    return comp ? comp->Aim(end, duration) : nullptr;
}

template <class T, class V, UGUITweenLerp L, UGUITweenFirstFrame F>
T* UGUIPropertyTweener<T, V, L, F>::Aim(const V& start, const V& end, float duration) {
    from = start;
    to = end;
    if (duration <= 0.0f) FinishAtOnce();
    return &self();
}

}  // namespace quell
