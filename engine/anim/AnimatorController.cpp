/*
 * Turns the JSON text of a controller into an AnimatorController and answers lookups of its states
 * and parameters. Parsing runs top down: ParseAnimatorController reads the parameters and hands
 * them through ReadLayer to ReadCondition, which needs them to turn names into vector indices. The
 * readers report a bad value by throwing, with its place in the JSON carried along in `where`, and
 * ParseAnimatorController turns the exception into an Error. LoadAnimatorController puts a cache
 * in front of that. Because indices replace names, parameters and states must keep the order they
 * were read in.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/anim/AnimAssetCache.h"
#include "engine/anim/AnimJson.h"
#include "engine/anim/AnimationClip.h"

namespace engine {

namespace {

using namespace detail;
using ParamType = AnimatorControllerParameterType;

// Reserved as a transition's "from". ReadLayer refuses it as a state name, so the word can't mean
// two things there.
constexpr std::string_view kAnyState = "AnyState";

// Gives the spelling used in controller files, for error messages. The "?" is reached only by a
// value outside the enum.
const char* TypeName(ParamType type) {
    switch (type) {
        case ParamType::Float:
            return "float";
        case ParamType::Int:
            return "int";
        case ParamType::Bool:
            return "bool";
        case ParamType::Trigger:
            return "trigger";
    }
    return "?";
}

// The type has to be read before the default, since it decides which reader the default goes
// through and which field it fills. Without a default the fields keep their 0 and false.
AnimatorControllerParameter ReadParameter(const nlohmann::json& j, const std::string& where) {
    ExpectObject(j, where, {"name", "type", "default"});
    AnimatorControllerParameter p;
    p.name = ReadString(Require(j, "name", where), Child(where, "name"));
    if (p.name.empty()) ThrowAt(Child(where, "name"), "must not be empty");
    p.nameHash = AnimatorHash(p.name);
    const std::string& type = ReadString(Require(j, "type", where), Child(where, "type"));
    if (type == "float")
        p.type = ParamType::Float;
    else if (type == "int")
        p.type = ParamType::Int;
    else if (type == "bool")
        p.type = ParamType::Bool;
    else if (type == "trigger")
        p.type = ParamType::Trigger;
    else
        ThrowAt(Child(where, "type"), fmt::format("\"{}\" is none of float, int, bool, trigger", type));
    if (const nlohmann::json* d = Find(j, "default")) {
        const std::string at = Child(where, "default");
        switch (p.type) {
            case ParamType::Float:
                p.defaultFloat = ReadFloat(*d, at);
                break;
            case ParamType::Int:
                p.defaultInt = ReadInt(*d, at);
                break;
            case ParamType::Bool:
                p.defaultBool = ReadBool(*d, at);
                break;
            // The key alone is an error here, even with the value false.
            case ParamType::Trigger:
                ThrowAt(at, "a trigger has no default");
        }
    }
    return p;
}

// Resolves the parameter by name and checks that the mode suits its type, so a finished condition
// holds a valid index and a comparison that makes sense for it. The index counts in `parameters`,
// which must be the list the controller ends up with.
AnimatorCondition ReadCondition(const nlohmann::json& j, const std::string& where,
                                const std::vector<AnimatorControllerParameter>& parameters) {
    ExpectObject(j, where, {"parameter", "mode", "threshold"});
    const std::string& name = ReadString(Require(j, "parameter", where), Child(where, "parameter"));
    AnimatorCondition c;
    c.parameter = -1;
    // Runs on after a match, which is harmless because ParseAnimatorController refuses a second
    // parameter of the same name.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) c.parameter = static_cast<int>(i);
    if (c.parameter < 0) ThrowAt(Child(where, "parameter"), fmt::format("no parameter \"{}\"", name));
    const ParamType type = parameters[static_cast<std::size_t>(c.parameter)].type;
    const std::string& mode = ReadString(Require(j, "mode", where), Child(where, "mode"));
    if (mode == "if")
        c.mode = AnimatorConditionMode::If;
    else if (mode == "ifNot")
        c.mode = AnimatorConditionMode::IfNot;
    else if (mode == "greater")
        c.mode = AnimatorConditionMode::Greater;
    else if (mode == "less")
        c.mode = AnimatorConditionMode::Less;
    else if (mode == "equals")
        c.mode = AnimatorConditionMode::Equals;
    else if (mode == "notEqual")
        c.mode = AnimatorConditionMode::NotEqual;
    else
        ThrowAt(Child(where, "mode"),
                fmt::format("\"{}\" is none of if, ifNot, greater, less, equals, notEqual", mode));
    // Pairs modes with types: "equals" on an int fits, on a float it doesn't, and "ifNot" on a
    // trigger is refused although "if" is accepted.
    bool fits = false;
    switch (c.mode) {
        case AnimatorConditionMode::If:
            fits = type == ParamType::Bool || type == ParamType::Trigger;
            break;
        case AnimatorConditionMode::IfNot:
            fits = type == ParamType::Bool;
            break;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            fits = type == ParamType::Float || type == ParamType::Int;
            break;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            fits = type == ParamType::Int;
            break;
    }
    if (!fits)
        ThrowAt(Child(where, "mode"),
                fmt::format("\"{}\" does not apply to the {} \"{}\"", mode, TypeName(type), name));
    const bool numeric = c.mode != AnimatorConditionMode::If && c.mode != AnimatorConditionMode::IfNot;
    // A threshold must be present exactly when the mode compares numbers. A missing one is an
    // error rather than 0, and a superfluous one isn't ignored.
    if (const nlohmann::json* t = Find(j, "threshold")) {
        if (!numeric) ThrowAt(Child(where, "threshold"), fmt::format("\"{}\" takes no threshold", mode));
        // An int parameter's threshold goes through the int reader, though it is stored as a float
        // like the others.
        c.threshold = type == ParamType::Int ? static_cast<float>(ReadInt(*t, Child(where, "threshold")))
                                             : ReadFloat(*t, Child(where, "threshold"));
    } else if (numeric) {
        ThrowAt(where, fmt::format("\"{}\" needs a \"threshold\"", mode));
    }
    return c;
}

// Accepts a path, loaded through LoadAnimationClip, or a clip object, parsed on the spot under
// `inlineName`. Both kinds of failure end as an exception at `where`, so one unusable clip fails
// the whole controller.
std::shared_ptr<const AnimationClip> ReadClip(const nlohmann::json& j, const std::string& where,
                                              const std::string& inlineName) {
    if (j.is_string()) {
        const std::string& path = j.get_ref<const std::string&>();
        auto clip = LoadAnimationClip(path);
        if (!clip) ThrowAt(where, fmt::format("no usable clip \"{}\"", path));
        return clip;
    }
    if (!j.is_object()) ThrowAt(where, "expected a clip path or a clip");
    Result<std::shared_ptr<const AnimationClip>> clip = ParseAnimationClip(j, inlineName);
    if (!clip) ThrowAt(where, clip.error().message);
    return std::move(clip).value();
}

// Matches the short name only, unlike FindState, so "from", "to" and "defaultState" can't be
// written as "Layer.State".
int StateIndex(const std::vector<AnimatorState>& states, const std::string& name) {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Reads all the states before the default state and the transitions, so these can name a state
// listed anywhere in the layer. `index` serves only the fallback name: 0 gives "Base Layer", 2
// gives "Layer 2".
AnimatorControllerLayer ReadLayer(const nlohmann::json& j, const std::string& where, std::size_t index,
                                  const std::vector<AnimatorControllerParameter>& parameters,
                                  std::string_view controllerName) {
    ExpectObject(j, where, {"name", "defaultState", "states", "transitions"});
    AnimatorControllerLayer layer;
    layer.name = index == 0 ? "Base Layer" : fmt::format("Layer {}", index);
    // The name must be final before the states are read, since it goes into their full path
    // hashes, as in "Base Layer.Idle".
    if (const nlohmann::json* n = Find(j, "name")) layer.name = ReadString(*n, Child(where, "name"));

    const nlohmann::json& states = Require(j, "states", where);
    if (!states.is_array() || states.empty()) ThrowAt(Child(where, "states"), "expected a non-empty array");
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::string at = Index(Child(where, "states"), i);
        const nlohmann::json& s = states[i];
        ExpectObject(s, at, {"name", "clip", "speed", "loop"});
        AnimatorState state;
        state.name = ReadString(Require(s, "name", at), Child(at, "name"));
        // A dot is refused because it separates layer and state in a path.
        if (state.name.empty() || state.name == kAnyState || state.name.find('.') != std::string::npos)
            ThrowAt(Child(at, "name"), fmt::format("\"{}\" cannot name a state", state.name));
        // Names must be unique within the layer, as transitions find their states by name. Another
        // layer may reuse them.
        if (StateIndex(layer.states, state.name) >= 0)
            ThrowAt(Child(at, "name"), fmt::format("a second state \"{}\"", state.name));
        state.nameHash = AnimatorHash(state.name);
        state.fullPathHash = AnimatorHash(layer.name + "." + state.name);
        if (const nlohmann::json* c = Find(s, "clip"))
            state.motion = ReadClip(*c, Child(at, "clip"), fmt::format("{}/{}", controllerName, state.name));
        state.speed = FloatOr(s, "speed", 1.0f, at);
        // Needs the motion read above: the clip's own setting is the fallback, and a state without
        // a clip falls back to false.
        state.loop = BoolOr(s, "loop", state.motion && state.motion->loop(), at);
        layer.states.push_back(std::move(state));
    }
    // Without this key the default stays at index 0, the first state listed.
    if (const nlohmann::json* d = Find(j, "defaultState")) {
        const std::string& name = ReadString(*d, Child(where, "defaultState"));
        layer.defaultState = StateIndex(layer.states, name);
        if (layer.defaultState < 0)
            ThrowAt(Child(where, "defaultState"), fmt::format("no state \"{}\"", name));
    }

    if (const nlohmann::json* transitions = Find(j, "transitions")) {
        if (!transitions->is_array()) ThrowAt(Child(where, "transitions"), "expected an array");
        for (std::size_t i = 0; i < transitions->size(); ++i) {
            const std::string at = Index(Child(where, "transitions"), i);
            const nlohmann::json& t = (*transitions)[i];
            ExpectObject(t, at, {"from", "to", "conditions", "exitTime", "duration", "canTransitionToSelf"});
            const std::string& from = ReadString(Require(t, "from", at), Child(at, "from"));
            const std::string& to = ReadString(Require(t, "to", at), Child(at, "to"));
            const bool any = from == kAnyState;
            // -1 stands for AnyState here. For a named source it means an unknown state and is
            // refused on the next line, which makes the index safe to use further down.
            const int source = any ? -1 : StateIndex(layer.states, from);
            if (!any && source < 0) ThrowAt(Child(at, "from"), fmt::format("no state \"{}\"", from));
            AnimatorStateTransition transition;
            transition.destination = StateIndex(layer.states, to);
            if (transition.destination < 0) ThrowAt(Child(at, "to"), fmt::format("no state \"{}\"", to));
            if (const nlohmann::json* conditions = Find(t, "conditions")) {
                if (!conditions->is_array()) ThrowAt(Child(at, "conditions"), "expected an array");
                for (std::size_t k = 0; k < conditions->size(); ++k)
                    transition.conditions.push_back(
                        ReadCondition((*conditions)[k], Index(Child(at, "conditions"), k), parameters));
            }
            // The flag is kept apart from the value because 0 is a legal exit time and can't stand
            // for "none".
            if (const nlohmann::json* e = Find(t, "exitTime")) {
                transition.hasExitTime = true;
                transition.exitTime = ReadFloat(*e, Child(at, "exitTime"));
                if (transition.exitTime < 0.0f) ThrowAt(Child(at, "exitTime"), "must not be negative");
            }
            // An empty condition list counts as fulfilled, so without an exit time either, nothing
            // would hold the transition back. The check has to follow both reads.
            if (!transition.hasExitTime && transition.conditions.empty())
                ThrowAt(at, "a transition needs conditions or an exit time");
            transition.duration = FloatOr(t, "duration", 0.0f, at);
            if (transition.duration < 0.0f) ThrowAt(Child(at, "duration"), "must not be negative");
            // Tests for the key, not its value: even true is refused on a transition from a named
            // state.
            if (Find(t, "canTransitionToSelf") && !any)
                ThrowAt(Child(at, "canTransitionToSelf"), "applies to transitions from AnyState only");
            transition.canTransitionToSelf = BoolOr(t, "canTransitionToSelf", true, at);
            // The source isn't stored in the transition; it follows from the list that holds it.
            // Both lists keep the order of the file.
            if (any)
                layer.anyStateTransitions.push_back(std::move(transition));
            else
                layer.states[static_cast<std::size_t>(source)].transitions.push_back(std::move(transition));
        }
    }
    return layer;
}

}  // namespace

int AnimatorHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        // The cast matters for bytes from 0x80 up: where char is signed, 0xC3 would otherwise
        // widen to 0xFFFFFFC3 and change the hash. The product wraps modulo 2^32, which is well
        // defined for unsigned types.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    // The result can be any int, negative ones included, so no value is free to mean "no name".
    return static_cast<int>(h);
}

// The result is above 0 in every case, so it can be divided by: a clip of 0.5 s gives 0.5, a
// missing clip or one of length 0 gives 1.
float AnimatorState::length() const {
    const float clipLength = motion ? motion->length() : 0.0f;
    return clipLength > 0.0f ? clipLength : 1.0f;
}

// Compares the path piece by piece without building a string. For "Base Layer.Idle" the sizes must
// add up as 10 + 1 + 4 = 15; that test comes first and keeps the index of the dot in range. A
// layer name may itself contain dots, since the path is never split at one.
int AnimatorControllerLayer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::string& s = states[i].name;
        if (s == stateName) return static_cast<int>(i);
        // "Layer.State"
        if (stateName.size() == name.size() + 1 + s.size() && stateName.starts_with(name) &&
            stateName[name.size()] == '.' && stateName.ends_with(s))
            return static_cast<int>(i);
    }
    return -1;
}

// Short name and full path hashes are looked up together, so if two states share a value, the
// earlier one is returned.
int AnimatorControllerLayer::FindState(int hash) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

// Stores what it is given without checking it. The checks on names and indices are made while
// parsing, so a caller building a controller directly must supply consistent indices itself.
AnimatorController::AnimatorController(std::string name, std::vector<AnimatorControllerParameter> parameters,
                                       std::vector<AnimatorControllerLayer> layers)
    : Object(std::move(name)), parameters_(std::move(parameters)), layers_(std::move(layers)) {}

// The index is the same one that AnimatorCondition::parameter holds. The match is exact, including
// case.
int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

Result<std::shared_ptr<const AnimatorController>> ParseAnimatorController(std::string_view text,
                                                                          std::string_view name) {
    try {
        const nlohmann::json json = ParseJsonText(text);
        ExpectObject(json, {}, {"parameters", "layers"});
        std::vector<AnimatorControllerParameter> parameters;
        // Parameters are optional, but without them any condition in the layers fails for want of
        // its parameter.
        if (const nlohmann::json* p = Find(json, "parameters")) {
            if (!p->is_array()) ThrowAt("parameters", "expected an array");
            for (std::size_t i = 0; i < p->size(); ++i) {
                AnimatorControllerParameter parameter = ReadParameter((*p)[i], Index("parameters", i));
                for (const auto& other : parameters)
                    if (other.name == parameter.name)
                        ThrowAt(Index("parameters", i),
                                fmt::format("a second parameter \"{}\"", parameter.name));
                parameters.push_back(std::move(parameter));
            }
        }
        const nlohmann::json& layers = Require(json, "layers", {});
        if (!layers.is_array() || layers.empty()) ThrowAt("layers", "expected a non-empty array");
        std::vector<AnimatorControllerLayer> out;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            AnimatorControllerLayer layer = ReadLayer(layers[i], Index("layers", i), i, parameters, name);
            // Compares the names after the fallback is filled in: a first layer called "Layer 1"
            // clashes with an unnamed second one. Unique layer names keep "Layer.State" paths
            // unambiguous.
            for (const auto& other : out)
                if (other.name == layer.name)
                    ThrowAt(Index("layers", i), fmt::format("a second layer \"{}\"", layer.name));
            out.push_back(std::move(layer));
        }
        return std::make_shared<AnimatorController>(std::string(name), std::move(parameters), std::move(out));
    } catch (const AnimParseError& e) {
        // Only parse errors become an Error; any other exception passes on to the caller.
        return Error{e.what()};
    }
}

std::shared_ptr<const AnimatorController> LoadAnimatorController(std::string_view path) {
    // Built on the first call and shared by all later ones. The path doubles as the controller's
    // name, so inline clips are called "path/State".
    static detail::AnimAssetCache<AnimatorController> cache(
        kAnimatorControllerExtension, "animator controller",
        [](std::string_view text, const std::string& controllerPath) {
            return ParseAnimatorController(text, controllerPath);
        });
    return cache.Load(path);
}

}  // namespace engine
