#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationSampler.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimationClip;

// What a clip does at its ends. Default defers to the Animation's mode, then to the clip's loop
// flag (Loop, else Once). Once stops and rewinds at the end; ClampForever holds the last frame.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

// One clip of an Animation with its own playhead. Playing means enabled.
class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip);

    const std::string& name() const { return name_; }
    const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
    float length() const;

    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float normalizedTime() const;
    void SetNormalizedTime(float t);
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    float weight() const { return weight_; }
    void SetWeight(float weight) { weight_ = weight; }
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }

private:
    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    float weight_ = 1.0f;
    WrapMode wrapMode_ = WrapMode::Default;
    bool enabled_ = false;
};

// The simple clip player: named states, one playing at a time through Play, advanced with the
// frame's scaled time while the component is enabled. Disabled, it moves only when its states'
// times are set and Sample is called.
class Animation : public Component {
public:
    Animation();
    ~Animation() override;

    // A state named `name` for `clip` (replacing one of that name).
    AnimationState* AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    AnimationState* GetState(std::string_view name) const;
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

    // The default clip (added as a state when it has none).
    const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AnimationClip> clip);

    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool on) { playAutomatically_ = on; }
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

    // Starts the state (the default clip's without a name) and stops and rewinds the others; a
    // state already playing keeps its time. False, logged, when there is no such state.
    bool Play();
    bool Play(const std::string& name);
    void Stop();  // every state stops and rewinds
    void Stop(const std::string& name);
    void Rewind();
    void Rewind(const std::string& name);
    // Writes the playing states' values at their current times.
    void Sample();

    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;

    // Templates: clips by resource path (each state named after the file), the default clip's
    // path, and the wrap mode by name ("default", "once", "loop", "pingPong", "clampForever").
    nlohmann::json clipPaths() const;
    void SetClipPaths(nlohmann::json paths);
    std::string clipPath() const;
    void SetClipPath(std::string path);
    std::string wrapModeName() const;
    void SetWrapModeName(const std::string& name);

    void OnEnable() override;
    void Update() override;

private:
    WrapMode EffectiveWrap(const AnimationState& state) const;
    float SampleTime(const AnimationState& state) const;
    AnimationState* StateFor(const std::shared_ptr<const AnimationClip>& clip) const;

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::shared_ptr<const AnimationClip> clip_;
    bool playAutomatically_ = true;
    WrapMode wrapMode_ = WrapMode::Default;
    AnimationSampler sampler_;
};

}  // namespace engine
