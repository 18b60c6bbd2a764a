/*
 * Turns clip tracks into writes on live objects. For each frame the caller runs BeginFrame, then
 * BeginGroup, Add and EndGroup for each group, then Apply. Add resolves a clip's tracks through
 * Bind and sums weighted curve values in group_, EndGroup normalises them into frame_, and Apply
 * writes them out. Samples hold pointers to tracks stored in bindings_, which is why a requested
 * rebind waits for the next BeginFrame.
 */
#include "engine/anim/AnimationSampler.h"

#include <cmath>
#include <string_view>

#include <fmt/core.h>

#include "engine/anim/AnimationClip.h"
#include "engine/object/Log.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

// `property` and `valueKind` are filled in only for Kind::Property; the other kinds go through
// dedicated setters. `curve` points into the clip, which the Binding keeps alive through its
// shared_ptr.
struct AnimationSampler::Track {
    enum class Kind : std::uint8_t { Property, Enabled, Active, LocalPosition, LocalScale, LocalEulerAngles };
    Kind kind = Kind::Property;
    int component = -1;
    ValueKind valueKind = ValueKind::None;
    Ref<Object> target;
    const PropertyInfo* property = nullptr;
    const AnimationCurve* curve = nullptr;
};

namespace {

using Track = AnimationSampler::Track;

// 0 covers scalars as well as kinds that cannot be animated; Resolve tests for scalars separately
// to tell them apart.
int ComponentCount(ValueKind kind) {
    switch (kind) {
        case ValueKind::Vec2:
            return 2;
        case ValueKind::Vec3:
            return 3;
        case ValueKind::Vec4:
        case ValueKind::Color:
            return 4;
        default:
            return 0;
    }
}

// IsA lets a track name a base type: "Graphic" finds the first live component derived from it, in
// the node's component order.
Component* FindComponent(const GameObject& node, const std::string& type) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    for (const auto& c : node.components()) {
        const TypeInfo* info = registry.Of(*c);
        if (info && info->IsA(type) && c->IsAlive()) return c.get();
    }
    return nullptr;
}

// Finds what `track` writes below `root`, or why it cannot.
Result<Track> Resolve(GameObject& root, const AnimationTrack& track) {
    GameObject* node = track.path.empty() ? &root : root.Find(track.path);
    if (!node) {
        return Error{fmt::format("no node \"{}\"", track.path)};
    }
    Track out;
    out.component = track.component;
    // Handled before the component search because "GameObject" stands for the node itself, not for
    // something in its component list.
    if (track.type == "GameObject") {
        if (track.property != "active" || track.component >= 0) {
            return Error{"a node animates only its \"active\" flag"};
        }
        out.kind = Track::Kind::Active;
        out.target = node;
        return out;
    }
    Component* component = FindComponent(*node, track.type);
    if (!component) {
        return Error{fmt::format("no {} on \"{}\"", track.type, node->name())};
    }
    out.target = component;
    auto* transform = dynamic_cast<Transform*>(component);
    // Tested ahead of the registry, so "enabled" always means the component's own flag, even if
    // its type registers a property of that name.
    if (track.property == "enabled") {
        if (track.component >= 0 || transform) {
            return Error{track.component >= 0 ? "\"enabled\" has no components"
                                              : "a transform cannot be disabled"};
        }
        out.kind = Track::Kind::Enabled;
        return out;
    }
    // Other properties of a transform fall through to the registry lookup below.
    if (transform) {
        const std::string& p = track.property;
        if (p == "localPosition" || p == "localScale" || p == "localEulerAngles") {
            if (track.component < 0 || track.component > 2) {
                return Error{fmt::format("\"{}\" is animated by .x, .y or .z", p)};
            }
            out.kind = p == "localPosition" ? Track::Kind::LocalPosition
                       : p == "localScale"  ? Track::Kind::LocalScale
                                            : Track::Kind::LocalEulerAngles;
            return out;
        }
    }
    const TypeInfo* info = TypeRegistry::Instance().Of(*component);
    const PropertyInfo* property = info ? info->FindProperty(track.property) : nullptr;
    if (!property) {
        return Error{fmt::format("{} has no property \"{}\"", track.type, track.property)};
    }
    // The getter is needed as well as the setter: Write changes one component of a vector or
    // colour by reading the whole value first.
    if (!property->set || !property->get) {
        return Error{fmt::format("{}.{} is read-only", track.type, track.property)};
    }
    const ValueKind kind = property->kind;
    const int components = ComponentCount(kind);
    const bool scalar = kind == ValueKind::Float || kind == ValueKind::Int || kind == ValueKind::Bool;
    if (scalar && track.component >= 0) {
        return Error{fmt::format("{}.{} is a single {} value", track.type, track.property, ToString(kind))};
    }
    // Reached with scalars already accepted. A Vec3 takes components 0 to 2, so -1 (the whole
    // value) and 3 are both refused; a kind with no components is refused whatever the index.
    if (!scalar && (track.component < 0 || track.component >= components)) {
        return Error{components > 0 ? fmt::format("{}.{} ({}) is animated one component at a time",
                                                  track.type, track.property, ToString(kind))
                                    : fmt::format("{}.{} ({}) cannot be animated", track.type, track.property,
                                                  ToString(kind))};
    }
    out.kind = Track::Kind::Property;
    out.valueKind = kind;
    out.property = property;
    return out;
}

// The static casts rely on Resolve having paired each kind with a target of the matching type. A
// target that has gone since it was bound is skipped.
void Write(const Track& t, float v) {
    Object* object = t.target.get();
    if (!object) return;
    switch (t.kind) {
        case Track::Kind::Active: {
            auto* node = static_cast<GameObject*>(object);
            // Flags are set only when they change, so a track holding its value does not call the
            // setter every frame. Exactly 0.5 counts as off.
            if (node->activeSelf() != (v > 0.5f)) node->SetActive(v > 0.5f);
            return;
        }
        case Track::Kind::Enabled: {
            auto* component = static_cast<Component*>(object);
            if (component->enabled() != (v > 0.5f)) component->SetEnabled(v > 0.5f);
            return;
        }
        case Track::Kind::LocalPosition: {
            auto* transform = static_cast<Transform*>(object);
            // The vector is read back for each track so the other axes survive: separate .x and .y
            // tracks each build on what the other has written.
            glm::vec3 p = transform->localPosition();
            p[t.component] = v;
            transform->SetLocalPosition(p);
            return;
        }
        case Track::Kind::LocalScale: {
            auto* transform = static_cast<Transform*>(object);
            glm::vec3 s = transform->localScale();
            s[t.component] = v;
            transform->SetLocalScale(s);
            return;
        }
        case Track::Kind::LocalEulerAngles: {
            auto* transform = static_cast<Transform*>(object);
            glm::vec3 e = transform->localEulerAngles();
            e[t.component] = v;
            transform->SetLocalEulerAngles(e);
            return;
        }
        case Track::Kind::Property:
            break;
    }
    switch (t.valueKind) {
        case ValueKind::Float:
            t.property->set(*object, Value(static_cast<double>(v)));
            return;
        case ValueKind::Int:
            // Rounds to the nearest integer, halves away from zero: 2.5 becomes 3 and -2.5 becomes
            // -3.
            t.property->set(*object, Value(static_cast<std::int64_t>(std::lround(v))));
            return;
        case ValueKind::Bool:
            t.property->set(*object, Value(v > 0.5f));
            return;
        case ValueKind::Vec2: {
            glm::vec2 value = t.property->get(*object).AsVec2();
            value[t.component] = v;
            t.property->set(*object, Value(value));
            return;
        }
        case ValueKind::Vec3: {
            glm::vec3 value = t.property->get(*object).AsVec3();
            value[t.component] = v;
            t.property->set(*object, Value(value));
            return;
        }
        case ValueKind::Vec4: {
            glm::vec4 value = t.property->get(*object).AsVec4();
            value[t.component] = v;
            t.property->set(*object, Value(value));
            return;
        }
        case ValueKind::Color: {
            Color value = t.property->get(*object).AsColor();
            // The order matches the component indices, so 0 is red and 3 is alpha.
            float* channels[] = {&value.r, &value.g, &value.b, &value.a};
            *channels[t.component] = v;
            t.property->set(*object, Value(value));
            return;
        }
        default:
            return;
    }
}

}  // namespace

// Defined here because the header only declares Track, and destroying a vector of tracks needs the
// complete type.
AnimationSampler::AnimationSampler() = default;
AnimationSampler::~AnimationSampler() = default;

void AnimationSampler::Rebind() {
    // Only a flag is set: Apply may be walking samples that point into bindings_ when a callback
    // arrives here.
    rebindPending_ = true;
}

bool AnimationSampler::SameTarget(const Track& a, const Track& b) {
    // The value kind need not be compared, since it follows from the property. For kinds other
    // than Property both property pointers are null and compare equal.
    return a.target == b.target && a.kind == b.kind && a.property == b.property && a.component == b.component;
}

// Bindings are matched by clip alone, not by root, so a sampler used with another root needs a
// Rebind first. Growing bindings_ moves each Binding, and a moved vector keeps its buffer, so
// track pointers held by samples survive the growth.
const AnimationSampler::Binding& AnimationSampler::Bind(GameObject& root,
                                                        const std::shared_ptr<const AnimationClip>& clip) {
    for (Binding& b : bindings_) {
        if (b.clip != clip) continue;
        bool alive = true;
        // A clip with no resolved tracks counts as alive, so missing targets are not searched for
        // again, or logged, on every frame.
        for (const Track& t : b.tracks) alive = alive && t.target.get() != nullptr;
        if (alive) return b;
        // Some target has died, so the whole clip is resolved again. Failures are dropped silently
        // here; the warning belongs to the first binding below.
        b.tracks.clear();
        for (const AnimationTrack& track : clip->tracks()) {
            if (Result<Track> t = Resolve(root, track)) {
                t->curve = &track.curve;
                b.tracks.push_back(std::move(t).value());
            }
        }
        return b;
    }
    Binding& b = bindings_.emplace_back();
    b.clip = clip;
    for (const AnimationTrack& track : clip->tracks()) {
        Result<Track> t = Resolve(root, track);
        if (!t) {
            Log::Warning("animation \"{}\" on \"{}\": {}: {}", clip->name(), root.Path(), track.target(),
                         t.error().message);
            continue;
        }
        t->curve = &track.curve;
        b.tracks.push_back(std::move(t).value());
    }
    return b;
}

void AnimationSampler::BeginFrame() {
    frame_.clear();
    // Samples from the last frame are already cleared, so dropping the tracks leaves nothing in
    // frame_ pointing at them.
    if (rebindPending_) bindings_.clear();
    rebindPending_ = false;
}

void AnimationSampler::BeginGroup() {
    group_.clear();
}

void AnimationSampler::Add(GameObject& root, const std::shared_ptr<const AnimationClip>& clip, float clipTime,
                           float weight) {
    // Skipping weights of zero or less keeps each sample's weight sum positive, which the division
    // in EndGroup needs.
    if (!clip || weight <= 0.0f) return;
    for (const Track& track : Bind(root, clip).tracks) {
        const float value = track.curve->Evaluate(clipTime);
        bool merged = false;
        for (Sample& s : group_) {
            if (!SameTarget(*s.track, track)) continue;
            // Clips that animate the same target share one sample: 10 at weight 0.25 and 20 at
            // 0.75 add up to 17.5 with weight 1.
            s.value += value * weight;
            s.weight += weight;
            merged = true;
            break;
        }
        if (!merged) group_.push_back({&track, value * weight, weight});
    }
}

void AnimationSampler::EndGroup() {
    for (const Sample& s : group_) {
        // Dividing by the collected weight gives a target its full value when only one clip of the
        // group animates it: 8 at weight 0.25 is stored as 2 and comes back as 8.
        const float value = s.value / s.weight;
        bool replaced = false;
        for (Sample& f : frame_) {
            if (!SameTarget(*f.track, *s.track)) continue;
            // The later group replaces the value outright, without blending, but the sample keeps
            // its earlier place in the write order.
            f = {s.track, value, 1.0f};
            replaced = true;
            break;
        }
        if (!replaced) frame_.push_back({s.track, value, 1.0f});
    }
    group_.clear();
}

void AnimationSampler::Apply() {
    for (const Sample& s : frame_) Write(*s.track, s.value);
    frame_.clear();
}

}  // namespace engine
