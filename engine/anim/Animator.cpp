/*
 * Plays an AnimatorController on a game object. Each frame Update advances every layer, letting
 * parameters and exit times trigger transitions, and then samples all layers into the object's
 * tree through the sampler. Parameter values and layer playback are kept in arrays parallel to the
 * controller's own, so ResetPlayback rebuilds both whenever the controller changes. A layer has a
 * current state and, during a crossfade, a next one; a negative `next` means no crossfade is
 * running.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/app/Time.h"
#include "engine/object/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

using ParamType = AnimatorControllerParameterType;

// Where in its clip a state is `time` seconds after it started.
float ClipTime(const AnimatorState& state, float time) {
    // A state without a clip, or with one of no length, stays at time 0, which also keeps fmod
    // from dividing by zero.
    const float length = state.motion ? state.motion->length() : 0.0f;
    if (length <= 0.0f) return 0.0f;
    if (!state.loop) return std::clamp(time, 0.0f, length);
    // fmod keeps the sign of its first argument, so backward play needs the shift: -0.5 in a clip
    // of 2 seconds becomes 1.5.
    float t = std::fmod(time, length);
    return t < 0.0f ? t + length : t;
}

// Times are normalised: 1 is one full pass through the state. `from` and `to` are the positions
// before and after this frame's step.
bool ExitTimeReached(float exitTime, float from, float to) {
    if (!(to > from)) return false;  // exit times are met only while time runs forward
    // An exit time of 1 or more is a single threshold that stays met once passed, whereas a
    // smaller one comes round again in every pass.
    if (exitTime >= 1.0f) return to >= exitTime;
    // The first exitTime + k (k = 0, 1, ...) after `from`; a state that has just started counts its 0.
    float next = exitTime + std::max(0.0f, std::ceil(from - exitTime));
    // Landing exactly on an exit time was already counted by the frame that ended there, so the
    // next pass is awaited. With exit time 0.75, a step from 1.7 to 1.8 meets 1.75, but a step
    // starting at 1.75 waits for 2.75.
    if (next == from && from != 0.0f) next += 1.0f;
    return next <= to;
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = AnimatorHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    // Setting the same controller again leaves playback and parameters untouched.
    if (controller == controller_) return;
    controller_ = std::move(controller);
    // Warnings are remembered per controller, since the same name may be valid in one and missing
    // in another.
    warned_.clear();
    sampler_.Rebind();
    ResetPlayback();
}

void Animator::SetControllerPath(std::string path) {
    controllerPath_ = std::move(path);
    std::shared_ptr<const AnimatorController> controller;
    if (!controllerPath_.empty()) {
        controller = LoadAnimatorController(controllerPath_);
        if (!controller) Log::Warning("Animator: no usable controller \"{}\"", controllerPath_);
    }
    // Also reached with null, for an empty path or a failed load, which stops whatever was playing
    // before.
    SetRuntimeAnimatorController(std::move(controller));
}

// Brings parameters back to their defaults and every layer to its default state. Both arrays
// follow the controller's order, and other methods index them without further checks. With no
// controller they stay empty.
void Animator::ResetPlayback() {
    values_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const AnimatorControllerParameter& p : controller_->parameters())
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const AnimatorControllerLayer& layer : controller_->layers()) {
        LayerPlayback playback;
        playback.state = layer.defaultState;
        layers_.push_back(playback);
    }
}

// Logs once per key, so a bad name used every frame does not flood the log. It is const because
// the const getters report through it as well.
void Animator::Warn(const std::string& key, const std::string& message) const {
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Log::Warning("Animator on \"{}\": {}", gameObject().name(), message);
}

// Finds the live value behind a name, or warns and returns null when there is no controller, no
// such parameter or the type differs. `triggerToo` lets a trigger stand in for the requested type.
// The pointer refers into values_ and does not outlive a ResetPlayback.
const Animator::ParameterValue* Animator::Parameter(const std::string& name, ParamType type,
                                                    bool triggerToo) const {
    if (!controller_) {
        Warn({}, "has no controller");
        return nullptr;
    }
    const int index = controller_->FindParameter(name);
    if (index < 0) {
        Warn(name, fmt::format("parameter \"{}\" does not exist", name));
        return nullptr;
    }
    const ParamType actual = controller_->parameters()[static_cast<std::size_t>(index)].type;
    if (actual != type && !(triggerToo && actual == ParamType::Trigger)) {
        Warn(name, fmt::format("parameter \"{}\" is of another type", name));
        return nullptr;
    }
    return &values_[static_cast<std::size_t>(index)];
}

Animator::ParameterValue* Animator::Parameter(const std::string& name, ParamType type, bool triggerToo) {
    // The const_cast is allowed because this overload is called only on a non-const Animator,
    // whose values_ are not const either.
    return const_cast<ParameterValue*>(std::as_const(*this).Parameter(name, type, triggerToo));
}

void Animator::SetTrigger(const std::string& name) {
    // The trigger stays set across frames until a transition that tests it is taken, or until it
    // is reset.
    if (ParameterValue* p = Parameter(name, ParamType::Trigger, false)) p->b = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (ParameterValue* p = Parameter(name, ParamType::Trigger, false)) p->b = false;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (ParameterValue* p = Parameter(name, ParamType::Bool, false)) p->b = value;
}

bool Animator::GetBool(const std::string& name) const {
    // Triggers may be read as booleans, though SetBool refuses to write them.
    const ParameterValue* p = Parameter(name, ParamType::Bool, true);
    return p && p->b;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (ParameterValue* p = Parameter(name, ParamType::Int, false)) p->i = value;
}

int Animator::GetInteger(const std::string& name) const {
    const ParameterValue* p = Parameter(name, ParamType::Int, false);
    // A missing or wrongly typed parameter reads as 0, after the warning.
    return p ? p->i : 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (ParameterValue* p = Parameter(name, ParamType::Float, false)) p->f = value;
}

float Animator::GetFloat(const std::string& name) const {
    const ParameterValue* p = Parameter(name, ParamType::Float, false);
    return p ? p->f : 0.0f;
}

void Animator::PlayState(int layer, int state, float normalizedTime) {
    LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
    if (normalizedTime == kKeepTime) {
        // With kKeepTime, a state that is already playing or being faded to carries on
        // undisturbed. A state that is fading out does not count as playing and restarts from 0.
        if ((playback.state == state && playback.next < 0) || playback.next == state) return;
        normalizedTime = 0.0f;
    }
    if (!std::isfinite(normalizedTime)) normalizedTime = 0.0f;
    const AnimatorState& s =
        controller_->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    playback.state = state;
    // Converts to seconds: 0.5 in a state 2 seconds long starts at 1.
    playback.time = normalizedTime * s.length();
    // Playing a state directly cancels any crossfade in progress.
    playback.next = -1;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (!controller_) {
        Warn({}, "has no controller");
        return;
    }
    const auto& layers = controller_->layers();
    if (layer >= static_cast<int>(layers.size())) {
        Warn("layer:" + stateName, fmt::format("no layer {} to play \"{}\" on", layer, stateName));
        return;
    }
    // A negative layer searches all of them from the first and plays only the first match;
    // otherwise just the given layer is tried.
    for (int l = layer < 0 ? 0 : layer; l < static_cast<int>(layers.size()); ++l) {
        if (int s = layers[static_cast<std::size_t>(l)].FindState(stateName); s >= 0) {
            PlayState(l, s, normalizedTime);
            return;
        }
        if (layer >= 0) break;
    }
    Warn("state:" + stateName, fmt::format("no state \"{}\" to play", stateName));
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!controller_) {
        Warn({}, "has no controller");
        return;
    }
    const auto& layers = controller_->layers();
    if (layer >= static_cast<int>(layers.size())) {
        // The hash is part of the key, so each unknown state is reported once instead of only the
        // first.
        Warn(fmt::format("layer:{}", stateHash), fmt::format("no layer {} to play on", layer));
        return;
    }
    for (int l = layer < 0 ? 0 : layer; l < static_cast<int>(layers.size()); ++l) {
        if (int s = layers[static_cast<std::size_t>(l)].FindState(stateHash); s >= 0) {
            PlayState(l, s, normalizedTime);
            return;
        }
        if (layer >= 0) break;
    }
    Warn(fmt::format("state:{}", stateHash), fmt::format("no state with hash {} to play", stateHash));
}

// The exit time, if used, and all conditions must hold together. A transition with neither is
// ready at once.
bool Animator::Ready(const AnimatorStateTransition& t, float fromNormalized, float toNormalized) const {
    if (t.hasExitTime && !ExitTimeReached(t.exitTime, fromNormalized, toNormalized)) return false;
    for (const AnimatorCondition& c : t.conditions) {
        const ParameterValue& v = values_[static_cast<std::size_t>(c.parameter)];
        const bool isInt =
            controller_->parameters()[static_cast<std::size_t>(c.parameter)].type == ParamType::Int;
        // Greater and Less compare as floats for either numeric type; Equals and NotEqual below
        // use the integer value, with the threshold's fraction dropped.
        const float number = isInt ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = v.i == static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                holds = v.i != static_cast<int>(c.threshold);
                break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::Take(LayerPlayback& playback, const AnimatorStateTransition& t) {
    // A transition uses up the triggers it tested.
    for (const AnimatorCondition& c : t.conditions)
        if (controller_->parameters()[static_cast<std::size_t>(c.parameter)].type == ParamType::Trigger)
            values_[static_cast<std::size_t>(c.parameter)].b = false;
    // Without a duration the layer cuts straight to the destination, so `next` is set only with a
    // positive fade duration, by which Sample divides.
    if (t.duration <= 0.0f) {
        playback.state = t.destination;
        playback.time = 0.0f;
        playback.next = -1;
        return;
    }
    // The source remains the current state until AdvanceLayer finishes the fade.
    playback.next = t.destination;
    playback.nextTime = 0.0f;
    playback.fadeElapsed = 0.0f;
    playback.fadeDuration = t.duration;
}

// Moves one layer on by a signed step and takes at most one transition. The positions before and
// after the step let Ready detect an exit time that falls between two frames.
void Animator::AdvanceLayer(std::size_t index, float deltaTime) {
    const AnimatorControllerLayer& layer = controller_->layers()[index];
    LayerPlayback& playback = layers_[index];
    const AnimatorState& current = layer.states[static_cast<std::size_t>(playback.state)];
    const float from = playback.time / current.length();
    playback.time += deltaTime * current.speed;
    const float to = playback.time / current.length();

    if (playback.next >= 0) {  // a crossfade runs to its end before anything else is taken
        const AnimatorState& next = layer.states[static_cast<std::size_t>(playback.next)];
        playback.nextTime += deltaTime * next.speed;
        // The fade counts elapsed time whatever the direction, so it also ends when the animator
        // runs backwards.
        playback.fadeElapsed += std::fabs(deltaTime);
        if (playback.fadeElapsed >= playback.fadeDuration) {
            playback.state = playback.next;
            // The new state keeps the time it gathered during the fade, so its clip does not jump
            // back to the start.
            playback.time = playback.nextTime;
            playback.next = -1;
        }
        return;
    }
    // Any-state transitions are tested before the state's own, and in both lists the first ready
    // one wins.
    for (const AnimatorStateTransition& t : layer.anyStateTransitions) {
        if (!t.canTransitionToSelf && t.destination == playback.state) continue;
        if (Ready(t, from, to)) return Take(playback, t);
    }
    for (const AnimatorStateTransition& t : current.transitions)
        if (Ready(t, from, to)) return Take(playback, t);
}

void Animator::Sample() {
    sampler_.BeginFrame();
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorControllerLayer& layer = controller_->layers()[i];
        const LayerPlayback& playback = layers_[i];
        const AnimatorState& current = layer.states[static_cast<std::size_t>(playback.state)];
        // One group per layer: the two states of a crossfade blend with each other, while a later
        // layer overrides earlier ones on shared targets.
        sampler_.BeginGroup();
        if (playback.next >= 0) {
            const AnimatorState& next = layer.states[static_cast<std::size_t>(playback.next)];
            // A fade 0.1 seconds into 0.4 gives the next state weight 0.25 and the current one
            // 0.75.
            const float w = std::clamp(playback.fadeElapsed / playback.fadeDuration, 0.0f, 1.0f);
            sampler_.Add(gameObject(), current.motion, ClipTime(current, playback.time), 1.0f - w);
            sampler_.Add(gameObject(), next.motion, ClipTime(next, playback.nextTime), w);
        } else {
            sampler_.Add(gameObject(), current.motion, ClipTime(current, playback.time), 1.0f);
        }
        sampler_.EndGroup();
    }
    sampler_.Apply();
}

void Animator::Update(float deltaTime) {
    if (!controller_) return;
    const float step = deltaTime * speed_;
    // Layers advance in order and share the parameters, so a trigger used up by one layer is
    // already cleared when the following layers test it.
    for (std::size_t i = 0; i < layers_.size(); ++i) AdvanceLayer(i, step);
    // Sampling comes after all layers have moved, so transitions taken this frame show at once.
    Sample();
}

AnimatorStateInfo Animator::Info(int layer, int state, float time) const {
    const AnimatorState& s =
        controller_->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    AnimatorStateInfo info;
    info.shortNameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    info.length = s.length();
    // Not wrapped for looping states: 3 seconds into a state of 2 seconds reads 1.5, one full pass
    // and a half.
    info.normalizedTime = time / info.length;
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    // A layer out of range, including any layer without a controller, yields a default info and no
    // warning.
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerPlayback& p = layers_[static_cast<std::size_t>(layer)];
    return Info(layer, p.state, p.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerPlayback& p = layers_[static_cast<std::size_t>(layer)];
    // Outside a crossfade there is no next state, so the default info is returned.
    return p.next < 0 ? AnimatorStateInfo{} : Info(layer, p.next, p.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].next >= 0;
}

void Animator::Update() {
    Update(Time::deltaTime());
}

void Animator::OnEnable() {
    // Enabling after a disable starts over: layers return to their default states, and parameters,
    // pending triggers included, to their defaults.
    if (resetOnEnable_) ResetPlayback();
    resetOnEnable_ = false;
    // The tree may have changed while the component was off, so targets are looked up again at the
    // next sample.
    sampler_.Rebind();
}

void Animator::OnDisable() {
    // The reset itself waits for OnEnable, so state and parameters can still be read while
    // disabled.
    resetOnEnable_ = true;
}

}  // namespace engine
