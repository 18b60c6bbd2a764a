#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {

class AnimationClip;
class AnimationCurve;
class GameObject;
struct PropertyInfo;

// Samples clips on an animated object's tree and writes the values: blended within a group (an
// animator layer crossfading two states, the weighted states of an Animation), a later group
// overriding what an earlier one wrote. Each clip's tracks are looked up once and kept; a track
// whose target is missing is logged once and skipped.
class AnimationSampler {
public:
    AnimationSampler();
    ~AnimationSampler();

    void BeginFrame();
    void BeginGroup();
    void Add(GameObject& root, const std::shared_ptr<const AnimationClip>& clip, float clipTime,
             float weight);
    void EndGroup();
    // Writes every value sampled since BeginFrame.
    void Apply();

    // Looks the targets up afresh at the next frame (the tree may have changed). Safe to call from
    // callbacks that Apply sets off.
    void Rebind();

    struct Track;  // a track with its target found (defined where it is used)

private:
    struct Binding {
        std::shared_ptr<const AnimationClip> clip;
        std::vector<Track> tracks;
    };
    struct Sample {
        const Track* track;
        float value;
        float weight;
    };

    const Binding& Bind(GameObject& root, const std::shared_ptr<const AnimationClip>& clip);
    static bool SameTarget(const Track& a, const Track& b);

    std::vector<Binding> bindings_;
    std::vector<Sample> group_, frame_;
    bool rebindPending_ = false;
};

}  // namespace engine
