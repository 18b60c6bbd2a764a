/*
 * Builds tweens for transforms, rects and plain values and hands them to the current TweenEngine.
 * Each shortcut wraps one property in a getter and a setter closure, then picks a tween type:
 * ValueTween for straight moves, AngleTween for rotations, PathTween for punches and shakes,
 * JumpTween for hops. They all end in Launch, which records the target and registers the tween.
 * The closures hold raw pointers, so the object they capture must also be passed as the target:
 * the tween types check TargetGone() before they call a getter or setter. Punch and shake
 * waypoints are computed during the call, while the value they offset is read later, in
 * CaptureStart.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/object/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/TweenRandom.h"
#include "engine/tween/ValueTween.h"

namespace engine {

using detail::TweenEngineAccess;
using detail::ValueTween;

namespace {

using V3Getter = std::function<glm::vec3()>;
using V3Setter = std::function<void(const glm::vec3&)>;

// The target goes into the settings first, because the core is moved into the engine on the last
// line. A null target leaves hasTarget untouched. The engine is looked up per call, so a tween
// lands in whichever one Instance() returns at that moment.
Tween Launch(std::unique_ptr<detail::TweenCore> core, Object* target) {
    if (target) {
        core->settings.target = Ref<Object>(target);
        core->settings.hasTarget = true;
    }
    return Tween(TweenEngineAccess::Add(TweenEngine::Instance(), std::move(core)));
}

// An angle in degrees; the short way round unless told otherwise.
class AngleTween : public ValueTween<float> {
public:
    AngleTween(Getter getter, Setter setter, float end, float duration, RotateMode mode)
        : ValueTween<float>(std::move(getter), std::move(setter), end, duration), mode_(mode) {}

protected:
    // Lets the base work out the plain difference, then folds it to the short way round. From 350
    // to 10 the difference is -340, which folds to 20, so the value runs 350 to 370 rather than
    // back through 180. Relative tweens keep the full turn they were given, and after MakeFrom the
    // change is already settled and stays as it is.
    void CaptureStart() override {
        ValueTween<float>::CaptureStart();
        if (mode_ == RotateMode::Shortest && !relative_ && !from_) {
            change_ = std::remainder(change_, 360.0f);
            // std::remainder can return either -180 or 180 for a half turn; this makes it turn the
            // positive way in both cases. A difference of 540, for instance, gives -180 and
            // becomes 180.
            if (change_ <= -180.0f) change_ += 360.0f;
        }
    }

private:
    RotateMode mode_;
};

// Offsets from the start value along waypoints at even spacing, first and last at no offset. Eased
// progress beyond 0..1 carries on along the first or last leg.
class PathTween : public ValueTween<glm::vec3> {
public:
    // The base class's end value is a zero placeholder; ValueAt works from waypoints_ instead.
    PathTween(Getter getter, Setter setter, std::vector<glm::vec3> waypoints, float duration)
        : ValueTween<glm::vec3>(std::move(getter), std::move(setter), glm::vec3(0.0f), duration),
          waypoints_(std::move(waypoints)) {}

    // Both requests are refused, since waypoints are already offsets from the start and there is
    // no single end value to shift or swap.
    bool SetRelative(bool) override { return false; }
    bool MakeFrom(bool) override { return false; }

protected:
    // Replaces the base version, which would turn the zero placeholder into a move towards the
    // origin. Only the start matters here.
    void CaptureStart() override {
        if (TargetGone()) return;
        start_ = getter_();
        change_ = glm::vec3(0.0f);
    }

    // Finds the leg that the progress falls on and interpolates inside it. With 5 waypoints there
    // are 4 legs, so eased 0.3 gives x = 1.2: leg 1, a fifth of the way along. The cycle is
    // ignored, so incremental loops repeat the same path instead of drifting.
    glm::vec3 ValueAt(float eased, int) const override {
        const int legs = static_cast<int>(waypoints_.size()) - 1;
        // Fewer than two waypoints make no leg, and std::clamp below needs an upper bound that is
        // not under 0.
        if (legs < 1) return start_;
        const float x = eased * static_cast<float>(legs);
        // The clamp keeps leg + 1 a valid index. At eased 1 with 4 legs, x = 4 becomes leg 3 with
        // f = 1, the last waypoint exactly; at 1.1, x = 4.4 gives f = 1.4, which extends the last
        // leg.
        const int leg = std::clamp(static_cast<int>(std::floor(x)), 0, legs - 1);
        const float f = x - static_cast<float>(leg);
        return start_ + waypoints_[leg] + (waypoints_[leg + 1] - waypoints_[leg]) * f;
    }

private:
    std::vector<glm::vec3> waypoints_;
};

// A straight move with parabolic hops added on y. The hops follow eased progress, so the ease
// shapes their timing as well as the travel.
class JumpTween : public ValueTween<glm::vec3> {
public:
    JumpTween(Getter getter, Setter setter, glm::vec3 end, float power, int jumps, float duration)
        : ValueTween<glm::vec3>(std::move(getter), std::move(setter), end, duration),
          power_(power),
          jumps_(std::max(1, jumps)) {}

protected:
    glm::vec3 ValueAt(float eased, int cycle) const override {
        glm::vec3 v = ValueTween<glm::vec3>::ValueAt(eased, cycle);
        // The clamp stops an ease that overshoots from starting another hop; the straight part of
        // the move still overshoots.
        const float u = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(jumps_);
        const float f = u - std::floor(u);
        // 4f(1 - f) is 0 at both ends of a hop and 1 in the middle. With 2 jumps, eased 0.25 gives
        // u = 0.5 and the full power; at eased 1, u = 2 and f = 0, so the last hop lands on the
        // end value.
        v.y += power_ * 4.0f * f * (1.0f - f);
        return v;
    }

private:
    float power_;
    int jumps_;
};

// Turns a rate per second into a whole number of swings: 10 a second over 0.25 seconds is 2.5,
// rounded to 3. Negative inputs count as zero, and `least` keeps very short tweens from having no
// swing.
int Swings(int vibrato, float duration, int least) {
    return std::max(least, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, duration))));
}

// Alternates out and back with linearly shrinking size, with zero at both ends so the value
// returns to its start. For a punch of 1, elasticity 0.5 and n = 4 the offsets are 0, 1, -0.375,
// 0.5, -0.125, 0. Elasticity scales only the odd entries, the swings to the far side; at 0 they
// stop at the start value.
std::vector<glm::vec3> PunchPath(glm::vec3 punch, float duration, int vibrato, float elasticity) {
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    const int n = Swings(vibrato, duration, 1);
    std::vector<glm::vec3> path{glm::vec3(0.0f)};
    for (int i = 0; i < n; ++i) {
        const float amount = static_cast<float>(n - i) / static_cast<float>(n);
        path.push_back(i % 2 == 0 ? punch * amount : -punch * amount * elasticity);
    }
    path.push_back(glm::vec3(0.0f));
    return path;
}

// Makes all its random draws before returning, so options.random need only live through the call.
// The draws are two for the first jolt and two for each later one, plane before depth. Changing
// their number or order changes every shake that follows from the same seeded source, so they are
// made even for axes with zero strength.
std::vector<glm::vec3> ShakePath(glm::vec3 strength, float duration, const tweens::ShakeOptions& options) {
    TweenRandom& random = options.random ? *options.random : TweenEngine::Instance().random();
    const float randomness = std::clamp(options.randomness, 0.0f, 180.0f);
    const int n = Swings(options.vibrato, duration, 2);
    std::vector<glm::vec3> path{glm::vec3(0.0f)};
    // The screen plane turns one direction; depth (or the z rotation) swings on its own.
    float plane = random.Range(0.0f, 360.0f);
    float depth = random.Range(0.0f, 360.0f);
    constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            // Half a turn plus a random deviation: with randomness 0 each jolt points exactly
            // opposite to the last, and with 180 it may point anywhere.
            plane += 180.0f + random.Range(-randomness, randomness);
            depth += 180.0f + random.Range(-randomness, randomness);
        }
        // Fading with n = 4 scales the jolts by 1, 0.75, 0.5 and 0.25. Without fading, the closing
        // zero waypoint alone brings the value home.
        const float amount = options.fadeOut ? static_cast<float>(n - i) / static_cast<float>(n) : 1.0f;
        path.push_back(glm::vec3(std::cos(plane * kRadians) * strength.x,
                                 std::sin(plane * kRadians) * strength.y,
                                 std::cos(depth * kRadians) * strength.z) *
                       amount);
    }
    path.push_back(glm::vec3(0.0f));
    return path;
}

// Shared last step of the punches and shakes. `target` must be the object that the getter and
// setter capture.
Tween Path(V3Getter getter, V3Setter setter, std::vector<glm::vec3> path, float duration, Object* target) {
    return Launch(
        std::make_unique<PathTween>(std::move(getter), std::move(setter), std::move(path), duration), target);
}

V3Getter LocalPositionOf(Transform* t) {
    return [t] { return t->localPosition(); };
}
V3Setter SetLocalPositionOf(Transform* t) {
    return [t](const glm::vec3& v) { t->SetLocalPosition(v); };
}
// Widens the anchored position to three components so that rects can share PathTween and
// JumpTween; z is zero here and dropped again by SetAnchorOf.
V3Getter AnchorOf(RectTransform* r) {
    return [r] { return glm::vec3(r->anchoredPosition(), 0.0f); };
}
V3Setter SetAnchorOf(RectTransform* r) {
    return [r](const glm::vec3& v) { r->SetAnchoredPosition({v.x, v.y}); };
}
// All three local angles are read together and written back together, so a rotation punch or shake
// also holds the axes it does not swing at their start values.
V3Getter LocalEulerOf(Transform* t) {
    return [t] { return t->localEulerAngles(); };
}
V3Setter SetLocalEulerOf(Transform* t) {
    return [t](const glm::vec3& v) { t->SetLocalEulerAngles(v); };
}

}  // namespace

namespace detail {

// Defined here rather than in the header, so it links only for the types instantiated below. A new
// value type needs a line there, a place in the TweenValue concept and an instantiation in
// ValueTween.cpp.
template <TweenValue T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration,
                     Object* target) {
    // Calling an empty std::function throws, so a missing one is caught here and the caller gets
    // an empty handle, with nothing registered.
    if (!getter || !setter) {
        Log::Warning("tween: a value tween needs both a getter and a setter");
        return Tween();
    }
    return Launch(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end, duration),
                  target);
}

template Tween MakeValueTween<float>(std::function<float()>, std::function<void(const float&)>, float, float,
                                     Object*);
template Tween MakeValueTween<int>(std::function<int()>, std::function<void(const int&)>, int, float,
                                   Object*);
template Tween MakeValueTween<glm::vec2>(std::function<glm::vec2()>, std::function<void(const glm::vec2&)>,
                                         glm::vec2, float, Object*);
template Tween MakeValueTween<glm::vec3>(std::function<glm::vec3()>, std::function<void(const glm::vec3&)>,
                                         glm::vec3, float, Object*);
template Tween MakeValueTween<glm::vec4>(std::function<glm::vec4()>, std::function<void(const glm::vec4&)>,
                                         glm::vec4, float, Object*);
template Tween MakeValueTween<Color>(std::function<Color()>, std::function<void(const Color&)>, Color, float,
                                     Object*);

}  // namespace detail

namespace tweens {

// Animates a value that starts at a constant 0 and ends at 1, so onStep receives eased progress,
// which an overshooting ease can take outside that range. An empty onStep becomes a no-op, since
// the wrapping lambda would otherwise call it and throw.
Tween Progress(float duration, std::function<void(float)> onStep, Object* target) {
    if (!onStep) onStep = [](float) {};
    return detail::MakeValueTween<float>(
        [] { return 0.0f; }, [step = std::move(onStep)](const float& v) { step(v); }, 1.0f, duration, target);
}

Tween Move(Transform& transform, glm::vec3 to, float duration) {
    Transform* t = &transform;
    return To([t] { return t->position(); }, [t](const glm::vec3& v) { t->SetPosition(v); }, to, duration, t);
}

Tween MoveX(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return To([t] { return t->position().x; },
              [t](const float& v) {
                  // The position is read afresh on each write and only x is replaced, so a MoveY
                  // running on the same transform keeps its effect. The other single-axis setters
                  // work the same way.
                  glm::vec3 p = t->position();
                  p.x = v;
                  t->SetPosition(p);
              },
              to, duration, t);
}

Tween MoveY(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return To([t] { return t->position().y; },
              [t](const float& v) {
                  glm::vec3 p = t->position();
                  p.y = v;
                  t->SetPosition(p);
              },
              to, duration, t);
}

Tween LocalMove(Transform& transform, glm::vec3 to, float duration) {
    Transform* t = &transform;
    return To(LocalPositionOf(t), SetLocalPositionOf(t), to, duration, t);
}

Tween LocalMoveX(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return To([t] { return t->localPosition().x; },
              [t](const float& v) {
                  // Reads and writes in parent space; mixing in the world position here would move
                  // the object whenever its parent is not at the origin.
                  glm::vec3 p = t->localPosition();
                  p.x = v;
                  t->SetLocalPosition(p);
              },
              to, duration, t);
}

Tween LocalMoveY(Transform& transform, float to, float duration) {
    Transform* t = &transform;
    return To([t] { return t->localPosition().y; },
              [t](const float& v) {
                  glm::vec3 p = t->localPosition();
                  p.y = v;
                  t->SetLocalPosition(p);
              },
              to, duration, t);
}

Tween AnchorPos(RectTransform& rect, glm::vec2 to, float duration) {
    RectTransform* r = &rect;
    return To([r] { return r->anchoredPosition(); }, [r](const glm::vec2& v) { r->SetAnchoredPosition(v); },
              to, duration, r);
}

Tween AnchorPosX(RectTransform& rect, float to, float duration) {
    RectTransform* r = &rect;
    return To([r] { return r->anchoredPosition().x; },
              [r](const float& v) {
                  // The current y is taken at write time, so it can be animated separately.
                  r->SetAnchoredPosition({v, r->anchoredPosition().y});
              },
              to, duration, r);
}

Tween AnchorPosY(RectTransform& rect, float to, float duration) {
    RectTransform* r = &rect;
    return To([r] { return r->anchoredPosition().y; },
              [r](const float& v) {
                  r->SetAnchoredPosition({r->anchoredPosition().x, v});
              },
              to, duration, r);
}

Tween Scale(Transform& transform, float to, float duration) {
    return Scale(transform, glm::vec3(to), duration);
}

Tween Scale(Transform& transform, glm::vec3 to, float duration) {
    Transform* t = &transform;
    return To([t] { return t->localScale(); }, [t](const glm::vec3& v) { t->SetLocalScale(v); }, to, duration,
              t);
}

// Goes to Launch directly because To would make a plain ValueTween without the short-way folding.
// The setter rereads the world angles and replaces only z.
Tween RotateZ(Transform& transform, float degrees, float duration, RotateMode mode) {
    Transform* t = &transform;
    auto getter = [t] { return t->eulerAngles().z; };
    auto setter = [t](const float& z) {
        glm::vec3 e = t->eulerAngles();
        e.z = z;
        t->SetEulerAngles(e);
    };
    return Launch(std::make_unique<AngleTween>(getter, setter, degrees, duration, mode), t);
}

// As RotateZ, but on the local angles, so the end angle is measured relative to the parent.
Tween LocalRotateZ(Transform& transform, float degrees, float duration, RotateMode mode) {
    Transform* t = &transform;
    auto getter = [t] { return t->localEulerAngles().z; };
    auto setter = [t](const float& z) {
        glm::vec3 e = t->localEulerAngles();
        e.z = z;
        t->SetLocalEulerAngles(e);
    };
    return Launch(std::make_unique<AngleTween>(getter, setter, degrees, duration, mode), t);
}

// Offsets add to the scale found at the start: a punch of 0.2 on a scale of 1 peaks at 1.2.
Tween PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    Transform* t = &transform;
    return Path([t] { return t->localScale(); }, [t](const glm::vec3& v) { t->SetLocalScale(v); },
                PunchPath(punch, duration, vibrato, elasticity), duration, t);
}

// Swings around the local position read at the start and writes all three axes, so it overrides
// other movement of the transform while it runs.
Tween PunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    Transform* t = &transform;
    return Path(LocalPositionOf(t), SetLocalPositionOf(t), PunchPath(punch, duration, vibrato, elasticity),
                duration, t);
}

Tween PunchAnchorPos(RectTransform& rect, glm::vec2 punch, float duration, int vibrato, float elasticity) {
    RectTransform* r = &rect;
    return Path(AnchorOf(r), SetAnchorOf(r), PunchPath(glm::vec3(punch, 0.0f), duration, vibrato, elasticity),
                duration, r);
}

Tween PunchRotation(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    Transform* t = &transform;
    return Path(LocalEulerOf(t), SetLocalEulerOf(t), PunchPath(punch, duration, vibrato, elasticity),
                duration, t);
}

Tween ShakePosition(Transform& transform, float duration, glm::vec3 strength, ShakeOptions options) {
    Transform* t = &transform;
    return Path(LocalPositionOf(t), SetLocalPositionOf(t), ShakePath(strength, duration, options), duration,
                t);
}

// Zero z strength keeps depth still.
Tween ShakePosition(Transform& transform, float duration, float strength, ShakeOptions options) {
    return ShakePosition(transform, duration, glm::vec3(strength, strength, 0.0f), options);
}

Tween ShakeAnchorPos(RectTransform& rect, float duration, glm::vec2 strength, ShakeOptions options) {
    RectTransform* r = &rect;
    return Path(AnchorOf(r), SetAnchorOf(r), ShakePath(glm::vec3(strength, 0.0f), duration, options),
                duration, r);
}

Tween ShakeAnchorPos(RectTransform& rect, float duration, float strength, ShakeOptions options) {
    return ShakeAnchorPos(rect, duration, glm::vec2(strength), options);
}

Tween ShakeRotation(Transform& transform, float duration, glm::vec3 strength, ShakeOptions options) {
    Transform* t = &transform;
    return Path(LocalEulerOf(t), SetLocalEulerOf(t), ShakePath(strength, duration, options), duration, t);
}

// Strength goes to z alone, which ShakePath swings by its depth angle.
Tween ShakeRotation(Transform& transform, float duration, float strength, ShakeOptions options) {
    return ShakeRotation(transform, duration, glm::vec3(0.0f, 0.0f, strength), options);
}

// Arcs along world y, whatever the parent's rotation; LocalJump arcs along the parent's y instead.
Tween Jump(Transform& transform, glm::vec3 to, float power, int jumps, float duration) {
    Transform* t = &transform;
    return Launch(std::make_unique<JumpTween>([t] { return t->position(); },
                                              [t](const glm::vec3& v) { t->SetPosition(v); }, to, power,
                                              jumps, duration),
                  t);
}

Tween LocalJump(Transform& transform, glm::vec3 to, float power, int jumps, float duration) {
    Transform* t = &transform;
    return Launch(
        std::make_unique<JumpTween>(LocalPositionOf(t), SetLocalPositionOf(t), to, power, jumps, duration),
        t);
}

// The hop height is in anchored-position units, along the anchored y.
Tween AnchorJump(RectTransform& rect, glm::vec2 to, float power, int jumps, float duration) {
    RectTransform* r = &rect;
    return Launch(
        std::make_unique<JumpTween>(AnchorOf(r), SetAnchorOf(r), glm::vec3(to, 0.0f), power, jumps, duration),
        r);
}

// Reaches only the engine that Instance() returns now; tweens launched while another engine was
// current are not found.
int Kill(const Object* target, bool complete) {
    return TweenEngine::Instance().Kill(target, complete);
}

bool IsTweening(const Object* target) {
    return TweenEngine::Instance().IsTweening(target);
}

}  // namespace tweens
}  // namespace engine
