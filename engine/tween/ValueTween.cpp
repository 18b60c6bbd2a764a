/*
 * Computes an animated value as start plus change times eased progress. CaptureStart or MakeFrom
 * must fix start_ and change_ before ApplyCycle uses them. Getter and setter run only after
 * TargetGone() has been checked.
 */
#include "engine/tween/ValueTween.h"

#include <cmath>

namespace engine::detail {

namespace {

template <class T>
T Add(const T& a, const T& b) {
    return a + b;
}
template <class T>
T Sub(const T& a, const T& b) {
    return a - b;
}
template <class T>
T Lerp(const T& start, const T& change, float f) {
    return start + change * f;
}

template <>
Color Add(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
template <>
Color Sub(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
template <>
Color Lerp(const Color& s, const Color& c, float f) {
    return {s.r + c.r * f, s.g + c.g * f, s.b + c.b * f, s.a + c.a * f};
}
// Rounds the offset, not the sum: change 3 at 0.5 adds 2.
template <>
int Lerp(const int& start, const int& change, float f) {
    return start + static_cast<int>(std::lround(static_cast<double>(change) * f));
}

}  // namespace

template <class T>
ValueTween<T>::ValueTween(Getter getter, Setter setter, T end, float duration)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
    // Negative and NaN durations become zero.
    settings.duration = duration > 0.0f ? duration : 0.0f;
}

template <class T>
bool ValueTween<T>::SetRelative(bool relative) {
    relative_ = relative;
    return true;
}

// With a current value of 5 and a relative 2, the tween starts at 7 and changes by -2.
template <class T>
bool ValueTween<T>::MakeFrom(bool relative) {
    if (TargetGone()) return true;
    // The given value becomes the start and is shown at once; the current value is the goal.
    const T current = getter_();
    start_ = relative ? Add(current, end_) : end_;
    change_ = Sub(current, start_);
    from_ = true;
    setter_(start_);
    return true;
}

template <class T>
void ValueTween<T>::CaptureStart() {
    // After MakeFrom the getter would return the start already shown, losing the goal.
    if (from_ || TargetGone()) return;
    start_ = getter_();
    change_ = Sub(relative_ ? Add(start_, end_) : end_, start_);
}

template <class T>
void ValueTween<T>::ApplyCycle(int loop, double pos, bool) {
    if (TargetGone()) return;
    const double d = settings.duration;
    // Zero duration counts as finished, avoiding a division by zero.
    double f = d > 0.0 ? pos / d : 1.0;
    // Odd yoyo loops run backwards, before easing.
    if (settings.loopType == LoopType::Yoyo && loop % 2 == 1) f = 1.0 - f;
    const float eased = settings.ease.Evaluate(static_cast<float>(f));
    setter_(ValueAt(eased, settings.loopType == LoopType::Incremental ? loop : 0));
}

template <class T>
void ValueTween<T>::RewindToStart(bool quiet) {
    ApplyCycle(0, 0.0, quiet);
}

// Incremental loops stack whole changes: from 0 by 10, cycle 2 at 0.5 gives 25.
template <class T>
T ValueTween<T>::ValueAt(float eased, int cycle) const {
    return Lerp(start_, change_, static_cast<float>(cycle) + eased);
}

template class ValueTween<float>;
template class ValueTween<int>;
template class ValueTween<glm::vec2>;
template class ValueTween<glm::vec3>;
template class ValueTween<glm::vec4>;
template class ValueTween<Color>;

}  // namespace engine::detail
