#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Object.h"
#include "engine/object/Result.h"

namespace engine {

class AnimationClip;

// The hash animators use for state and parameter names (FNV-1a, stable across runs).
int AnimatorHash(std::string_view name);

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If and IfNot test a bool (If also a trigger); the others compare a number with the threshold
// (a float only by Greater and Less).
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

// Taken when every condition holds and, with an exit time, when the source state's normalised
// time reaches it: below 1 at that point of every loop, from 1 on once it is reached. A duration
// above 0 crossfades over that many seconds.
struct AnimatorStateTransition {
    int destination = 0;  // index into the layer's states
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0.0f;
    float duration = 0.0f;
    bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;                             // of the name
    int fullPathHash = 0;                         // of "Layer.State"
    std::shared_ptr<const AnimationClip> motion;  // null: a state that only waits
    float speed = 1.0f;
    bool loop = false;
    std::vector<AnimatorStateTransition> transitions;

    // Seconds of one play at speed 1: the clip's length, or 1 without a clip (or an empty one).
    float length() const;
};

struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    // By short name, full path or either hash; -1 when absent.
    int FindState(std::string_view name) const;
    int FindState(int hash) const;
};

// The state machines and parameters an Animator runs, shared by every animator that uses them.
class AnimatorController : public Object {
public:
    AnimatorController(std::string name, std::vector<AnimatorControllerParameter> parameters,
                       std::vector<AnimatorControllerLayer> layers);

    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }
    int FindParameter(std::string_view name) const;  // -1 when absent

private:
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorControllerLayer> layers_;
};

// A controller file:
//   { "parameters": [ { "name": "Shake", "type": "trigger" },
//                     { "name": "rotate", "type": "bool", "default": false }, ... ],
//     "layers": [ { "name": "Base Layer", "defaultState": "Idle",
//       "states": [ { "name": "Idle", "clip": "Anim/Idle", "speed": 1, "loop": true }, ... ],
//       "transitions": [ { "from": "AnyState", "to": "Shake",
//                          "conditions": [ { "parameter": "Shake", "mode": "if" } ] },
//                        { "from": "Shake", "to": "Idle", "exitTime": 1, "duration": 0.1 } ] } ] }
// A state's "clip" is a clip path or a clip written inline; "loop" defaults to the clip's own.
// `name` names the controller and the messages.
Result<std::shared_ptr<const AnimatorController>> ParseAnimatorController(std::string_view json,
                                                                          std::string_view name);

inline constexpr std::string_view kAnimatorControllerExtension = ".controller.json";

// Loads a controller (and the clips it names) once and keeps it. Null for a missing file (the
// caller reports it) and for a malformed one (logged here, with the reason).
std::shared_ptr<const AnimatorController> LoadAnimatorController(std::string_view path);

}  // namespace engine
