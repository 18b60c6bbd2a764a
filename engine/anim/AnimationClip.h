#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/object/Object.h"
#include "engine/object/Result.h"

namespace engine {

// One animated float: a property of a component (or the active flag of a node) found by a path
// below the animated object, written whole or one component of a vector or colour at a time.
struct AnimationTrack {
    std::string path;      // "Child/Sub" below the animated object; empty for the object itself
    std::string type;      // a registered component type ("Image", "Graphic"), or "GameObject"
    std::string property;  // a registered property, "enabled", "active" (GameObject), or the
                           // transform's "localPosition", "localScale" and "localEulerAngles"
    int component = -1;    // 0..3 for .x .y .z .w (or .r .g .b .a); -1 for the whole value
    AnimationCurve curve;

    // "Child/Sub:Image.color.a", as clip files write it.
    std::string target() const;
    // Reads that form into a track without keys.
    static Result<AnimationTrack> ParseTarget(std::string_view target);
};

// Keyed tracks over a length of time, played by an Animator state or an Animation component.
class AnimationClip : public Object {
public:
    // A negative `length` takes the last key time of any track.
    AnimationClip(std::string name, std::vector<AnimationTrack> tracks, float length = -1.0f,
                  bool loop = false);

    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }

private:
    std::vector<AnimationTrack> tracks_;
    float length_;
    bool loop_;
};

// A clip file: { "length": s (optional), "loop": bool (optional),
//   "tracks": [ { "target": "Child:Image.color.a", "keys": [[time, value], ...] }, ... ] }.
// `name` names the clip and the messages.
Result<std::shared_ptr<const AnimationClip>> ParseAnimationClip(std::string_view json, std::string_view name);
Result<std::shared_ptr<const AnimationClip>> ParseAnimationClip(const nlohmann::json& json,
                                                                std::string_view name);

// Clip files are found by path without this extension: "Anim/Dice/Shake" reads
// resources/Anim/Dice/Shake.anim.json.
inline constexpr std::string_view kAnimationClipExtension = ".anim.json";

// Loads a clip once and keeps it. Null for a missing file (the caller reports it) and for a
// malformed one (logged here, with the reason).
std::shared_ptr<const AnimationClip> LoadAnimationClip(std::string_view path);

}  // namespace engine
