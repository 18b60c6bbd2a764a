#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationSampler.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    // Plays so far: 0.5 halfway through the first, 2.25 a quarter into the third (looping or not).
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds of one play at speed 1
    float speed = 0.0f;
    bool loop = false;

    // True for the state's short name or its "Layer.State" path.
    bool IsName(std::string_view name) const;
};

// Runs an AnimatorController on its object: one state machine per layer, driven by parameters,
// sampling each state's clip onto the tree below (later layers override earlier ones). Enabled,
// it steps with the frame's scaled time; disabled, it only moves when Update(delta) is called,
// which also steps backwards. Re-enabled after being disabled, it starts over from the default
// states and parameter values.
class Animator : public Component {
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    // A controller by resource path, as templates name it; logged when missing.
    const std::string& controllerPath() const { return controllerPath_; }
    void SetControllerPath(std::string path);

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Parameters by name. A missing name or a wrong type is logged once per name.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;  // a trigger's set state too
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    // Jumps to a state by name, "Layer.State" path or hash, on `layer` (-1: the first layer that
    // has it), at `normalizedTime`; with kKeepTime a state already playing goes on, another one
    // starts from 0. Any transition under way is dropped.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);

    // Advances by `deltaTime` seconds (times speed), takes transitions and samples the clips.
    void Update(float deltaTime);

    int layerCount() const { return static_cast<int>(layers_.size()); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;  // empty unless in a transition
    bool IsInTransition(int layer) const;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct LayerPlayback {
        int state = 0;
        float time = 0.0f;  // seconds into the state, at speed 1
        int next = -1;      // crossfading into this state
        float nextTime = 0.0f;
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
    };

    void ResetPlayback();
    void PlayState(int layer, int state, float normalizedTime);
    ParameterValue* Parameter(const std::string& name, AnimatorControllerParameterType type, bool triggerToo);
    const ParameterValue* Parameter(const std::string& name, AnimatorControllerParameterType type,
                                    bool triggerToo) const;
    void Warn(const std::string& key, const std::string& message) const;
    void AdvanceLayer(std::size_t index, float deltaTime);
    bool Ready(const AnimatorStateTransition& t, float fromNormalized, float toNormalized) const;
    void Take(LayerPlayback& playback, const AnimatorStateTransition& t);
    void Sample();
    AnimatorStateInfo Info(int layer, int state, float time) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::string controllerPath_;
    float speed_ = 1.0f;
    std::vector<ParameterValue> values_;
    std::vector<LayerPlayback> layers_;
    AnimationSampler sampler_;
    bool resetOnEnable_ = false;
    mutable std::vector<std::string> warned_;
};

}  // namespace engine
