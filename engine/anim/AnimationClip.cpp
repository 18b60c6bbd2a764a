/*
 * Turns the JSON text of a clip into a read-only AnimationClip: a list of curves, each aimed at
 * one property by a target string. LoadAnimationClip goes through a cache whose parse function
 * calls the text overload of ParseAnimationClip; that one parses the JSON and passes it to the
 * other overload, which checks and builds the tracks. Both overloads catch AnimParseError and hand
 * its message out as a failed Result.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/anim/AnimAssetCache.h"
#include "engine/anim/AnimJson.h"

namespace engine {

namespace {

// Both letter sets share the same slots, so .g and .y both give 1.
int ComponentIndex(std::string_view suffix) {
    if (suffix.size() != 1) return -1;
    switch (suffix[0]) {
        case 'x':
        case 'r':
            return 0;
        case 'y':
        case 'g':
            return 1;
        case 'z':
        case 'b':
            return 2;
        case 'w':
        case 'a':
            return 3;
        default:
            return -1;
    }
}

bool IsName(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace

// Reverses ParseTarget, except that colour letters come back as x y z w: "Panel:Image.color.r" is
// written "Panel:Image.color.x". A component outside 0 to 3, such as the -1 of a whole property,
// adds no suffix.
std::string AnimationTrack::target() const {
    static constexpr const char* kSuffix[] = {"x", "y", "z", "w"};
    std::string out = fmt::format("{}:{}.{}", path, type, property);
    if (component >= 0 && component < 4) out += fmt::format(".{}", kSuffix[component]);
    return out;
}

// "Panel/Icon:Image.color.a" splits at the first colon into the path "Panel/Icon" and the parts
// "Image", "color" and "a", giving component 3. Without a third part the component stays -1. An
// empty path, as in ":Image.color", is accepted.
Result<AnimationTrack> AnimationTrack::ParseTarget(std::string_view target) {
    const std::size_t colon = target.find(':');
    if (colon == std::string_view::npos) {
        return Error{fmt::format("target \"{}\" is not of the form \"path:Type.property\"", target)};
    }
    std::string_view path = target.substr(0, colon);
    std::string_view rest = target.substr(colon + 1);
    std::string_view parts[3];
    int count = 0;
    while (count < 3) {
        std::size_t dot = rest.find('.');
        parts[count++] = rest.substr(0, dot);
        if (dot == std::string_view::npos) {
            rest = {};
            break;
        }
        rest = rest.substr(dot + 1);
        if (rest.empty()) {
            // Marks the split as failed: "Image.color.x." would otherwise end with three good
            // parts and nothing left over, and pass.
            count = 0;  // a trailing dot
            break;
        }
    }
    // Text still left in `rest` means there was a fourth part.
    if (count < 2 || !rest.empty() || !IsName(parts[0]) || !IsName(parts[1])) {
        return Error{
            fmt::format("target \"{}\" is not of the form \"path:Type.property\" (with an optional .x .y "
                        ".z .w or .r .g .b .a)",
                        target)};
    }
    int component = -1;
    if (count == 3) {
        component = ComponentIndex(parts[2]);
        if (component < 0) {
            return Error{fmt::format("target \"{}\": \"{}\" is none of x y z w r g b a", target, parts[2])};
        }
    }
    if (path.starts_with('/') || path.ends_with('/') || path.find("//") != std::string_view::npos) {
        return Error{fmt::format("target \"{}\": the path \"{}\" has an empty step", target, path)};
    }
    AnimationTrack out;
    out.path = std::string(path);
    out.type = std::string(parts[0]);
    out.property = std::string(parts[1]);
    out.component = component;
    return out;
}

AnimationClip::AnimationClip(std::string name, std::vector<AnimationTrack> tracks, float length, bool loop)
    : Object(std::move(name)), tracks_(std::move(tracks)), length_(length), loop_(loop) {
    // Negative stands for "not given": tracks ending at 0.5 and 1.25 then give 1.25, and no tracks
    // give 0.
    if (length_ < 0.0f) {
        length_ = 0.0f;
        for (const AnimationTrack& t : tracks_) length_ = std::max(length_, t.curve.endTime());
    }
}

Result<std::shared_ptr<const AnimationClip>> ParseAnimationClip(const nlohmann::json& json,
                                                                std::string_view name) {
    using namespace detail;
    try {
        ExpectObject(json, {}, {"length", "loop", "tracks"});
        const nlohmann::json& tracks = Require(json, "tracks", {});
        if (!tracks.is_array()) ThrowAt("tracks", "expected an array");
        std::vector<AnimationTrack> out;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const std::string where = Index("tracks", i);
            const nlohmann::json& t = tracks[i];
            ExpectObject(t, where, {"target", "keys"});
            Result<AnimationTrack> track =
                AnimationTrack::ParseTarget(ReadString(Require(t, "target", where), Child(where, "target")));
            if (!track) ThrowAt(where, track.error().message);
            Result<AnimationCurve> curve = AnimationCurve::FromJson(Require(t, "keys", where));
            if (!curve) ThrowAt(Child(where, "keys"), curve.error().message);
            // Looking at the first key is enough only as long as the curve holds its keys in time
            // order.
            if (curve->keys().front().time < 0.0f) ThrowAt(Child(where, "keys"), "key times start at 0");
            track->curve = std::move(curve).value();
            out.push_back(std::move(track).value());
        }
        float length = FloatOr(json, "length", -1.0f, {});
        // The -1 default tells the constructor to work out the length, so a negative one written
        // in the file is refused rather than taken for an absent one.
        if (Find(json, "length") && length < 0.0f) ThrowAt("length", "must not be negative");
        bool loop = BoolOr(json, "loop", false, {});
        return std::make_shared<AnimationClip>(std::string(name), std::move(out), length, loop);
    } catch (const AnimParseError& e) {
        return Error{e.what()};
    }
}

Result<std::shared_ptr<const AnimationClip>> ParseAnimationClip(std::string_view json,
                                                                std::string_view name) {
    // Needed although the other overload catches too: ParseJsonText runs before that one is
    // entered.
    try {
        return ParseAnimationClip(detail::ParseJsonText(json), name);
    } catch (const detail::AnimParseError& e) {
        return Error{e.what()};
    }
}

std::shared_ptr<const AnimationClip> LoadAnimationClip(std::string_view path) {
    // One cache serves all callers, built on the first call. The path without its extension
    // becomes the clip's name. A failed load gives null, which callers have to check for.
    static detail::AnimAssetCache<AnimationClip> cache(
        kAnimationClipExtension, "animation clip", [](std::string_view text, const std::string& clipPath) {
            return ParseAnimationClip(text, clipPath);
        });
    return cache.Load(path);
}

}  // namespace engine
