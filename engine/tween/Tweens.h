#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/object/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;
class RectTransform;
class TweenRandom;

// How a rotation to an angle travels: the short way round, or the whole difference (-360: a full
// turn backwards).
enum class RotateMode { Shortest, Full };

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, glm::vec2> ||
    std::same_as<T, glm::vec3> || std::same_as<T, glm::vec4> || std::same_as<T, Color>;

namespace detail {
template <TweenValue T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration,
                     Object* target);
}

// Shortcuts that make a tween in TweenEngine::Instance(). It starts on the next engine step, reads
// its start value then, and is targeted at what it animates (the transform given), so the
// engine's Kill(target) stops it and a destroyed target ends it quietly.
namespace tweens {

// Any value through a getter and a setter, from its value at the start to `end`.
template <class Getter, class Setter>
Tween To(Getter getter, Setter setter, std::invoke_result_t<Getter&> end, float duration,
         Object* target = nullptr) {
    using T = std::decay_t<std::invoke_result_t<Getter&>>;
    static_assert(TweenValue<T>, "tweens::To takes float, int, vec2, vec3, vec4 or Color values");
    return detail::MakeValueTween<T>(std::move(getter), std::move(setter), std::move(end), duration, target);
}

// A progress from 0 to 1 handed to `onStep` every time it moves (flights along curves).
Tween Progress(float duration, std::function<void(float)> onStep, Object* target = nullptr);

// World position.
Tween Move(Transform& transform, glm::vec3 to, float duration);
Tween MoveX(Transform& transform, float to, float duration);
Tween MoveY(Transform& transform, float to, float duration);
// Position in the parent.
Tween LocalMove(Transform& transform, glm::vec3 to, float duration);
Tween LocalMoveX(Transform& transform, float to, float duration);
Tween LocalMoveY(Transform& transform, float to, float duration);
Tween AnchorPos(RectTransform& rect, glm::vec2 to, float duration);
Tween AnchorPosX(RectTransform& rect, float to, float duration);
Tween AnchorPosY(RectTransform& rect, float to, float duration);

// Local scale.
Tween Scale(Transform& transform, float to, float duration);
Tween Scale(Transform& transform, glm::vec3 to, float duration);

// Rotation about the screen axis, in degrees, of the world or the local rotation.
Tween RotateZ(Transform& transform, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotateZ(Transform& transform, float degrees, float duration,
                   RotateMode mode = RotateMode::Shortest);

// A blow that springs back to where it started: `vibrato` swings a second, each smaller; on the
// swings back it passes the start by `elasticity` (0..1) of the way out.
Tween PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
Tween PunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchAnchorPos(RectTransform& rect, glm::vec2 punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);
// Local rotation, in degrees per axis.
Tween PunchRotation(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);

// A shake that ends where it started: `vibrato` jolts a second up to `strength` per axis, each
// turned from the opposite of the last by up to `randomness` degrees (0..180), shrinking to nothing
// when `fadeOut`. Directions come from `random`, or the engine's source when null. A single strength
// shakes in the screen plane (x and y; the z rotation for ShakeRotation).
struct ShakeOptions {
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;
    TweenRandom* random = nullptr;
};
Tween ShakePosition(Transform& transform, float duration, glm::vec3 strength, ShakeOptions options = {});
Tween ShakePosition(Transform& transform, float duration, float strength, ShakeOptions options = {});
Tween ShakeAnchorPos(RectTransform& rect, float duration, glm::vec2 strength, ShakeOptions options = {});
Tween ShakeAnchorPos(RectTransform& rect, float duration, float strength, ShakeOptions options = {});
Tween ShakeRotation(Transform& transform, float duration, glm::vec3 strength, ShakeOptions options = {});
Tween ShakeRotation(Transform& transform, float duration, float strength, ShakeOptions options = {});

// Travels to `to` in `jumps` hops of height `power` (up the y axis of the space it moves in).
Tween Jump(Transform& transform, glm::vec3 to, float power, int jumps, float duration);
Tween LocalJump(Transform& transform, glm::vec3 to, float power, int jumps, float duration);
Tween AnchorJump(RectTransform& rect, glm::vec2 to, float power, int jumps, float duration);

// Every tween targeted at `target` (see TweenEngine::Kill).
int Kill(const Object* target, bool complete = false);
bool IsTweening(const Object* target);

}  // namespace tweens
}  // namespace engine
