/*
 * Plays clips on a game object through named states that each hold a playhead. Play only sets the
 * enabled flags; Update then advances the enabled states by the frame time, maps each time to a
 * point inside the clip by the wrap mode, and hands clip, point and weight to the sampler. The
 * methods share `states_`, while `clip_` only picks the state that the nameless Play starts. Clips
 * are matched by pointer, which works for loaded ones because the cache returns the same object
 * while it is held.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/app/Time.h"
#include "engine/object/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Read in both directions; a new WrapMode needs a row here or it reads back as "default".
constexpr std::pair<WrapMode, const char*> kWrapNames[] = {{WrapMode::Default, "default"},
                                                           {WrapMode::Once, "once"},
                                                           {WrapMode::Loop, "loop"},
                                                           {WrapMode::PingPong, "pingPong"},
                                                           {WrapMode::ClampForever, "clampForever"}};

// "Anim/Panel/In" plays as "In".
std::string StateName(const std::string& clipName) {
    std::size_t slash = clipName.find_last_of('/');
    return slash == std::string::npos ? clipName : clipName.substr(slash + 1);
}

}  // namespace

AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
    : name_(std::move(name)), clip_(std::move(clip)) {}

float AnimationState::length() const {
    return clip_ ? clip_->length() : 0.0f;
}

// Not wrapped to one pass: time 5 in a clip of length 2 gives 2.5. Zero length gives 0 instead of
// dividing by it.
float AnimationState::normalizedTime() const {
    const float l = length();
    return l > 0.0f ? time_ / l : 0.0f;
}

void AnimationState::SetNormalizedTime(float t) {
    time_ = t * length();
}

Animation::Animation() = default;
Animation::~Animation() = default;

// The new state is owned by `states_` and starts disabled at time 0. Replacing a state keeps its
// place in the order but destroys the old object, so earlier pointers to it go dead; adding others
// leaves pointers good, since the vector moves only the unique_ptrs.
AnimationState* Animation::AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name) {
    // Keeps null clips out of `states_`, which clipPaths relies on.
    if (!clip) return nullptr;
    auto state = std::make_unique<AnimationState>(name, std::move(clip));
    AnimationState* raw = state.get();
    auto it = std::find_if(states_.begin(), states_.end(), [&](const auto& s) { return s->name() == name; });
    if (it != states_.end())
        *it = std::move(state);
    else
        states_.push_back(std::move(state));
    sampler_.Rebind();
    return raw;
}

AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

AnimationState* Animation::StateFor(const std::shared_ptr<const AnimationClip>& clip) const {
    for (const auto& s : states_)
        if (s->clip() == clip) return s.get();
    return nullptr;
}

// A new state takes the last step of the clip's name and so replaces a state that already has that
// name. Null clears the default and leaves the states alone.
void Animation::SetClip(std::shared_ptr<const AnimationClip> clip) {
    clip_ = std::move(clip);
    if (clip_ && !StateFor(clip_)) AddClip(clip_, StateName(clip_->name()));
}

bool Animation::Play() {
    // Also null when another clip has since taken over the default's state name.
    AnimationState* state = clip_ ? StateFor(clip_) : nullptr;
    if (!state) {
        Log::Warning("Animation on \"{}\": no default clip to play", gameObject().name());
        return false;
    }
    return Play(state->name());
}

bool Animation::Play(const std::string& name) {
    AnimationState* state = GetState(name);
    if (!state) {
        Log::Warning("Animation on \"{}\": no state \"{}\" to play", gameObject().name(), name);
        return false;
    }
    for (const auto& s : states_) {
        if (s.get() == state || !s->enabled()) continue;
        s->SetEnabled(false);
        s->SetTime(0.0f);
    }
    state->SetEnabled(true);
    return true;
}

void Animation::Stop() {
    for (const auto& s : states_) {
        s->SetEnabled(false);
        s->SetTime(0.0f);
    }
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = GetState(name)) {
        s->SetEnabled(false);
        s->SetTime(0.0f);
    }
}

void Animation::Rewind() {
    for (const auto& s : states_) s->SetTime(0.0f);
}

void Animation::Rewind(const std::string& name) {
    if (AnimationState* s = GetState(name)) s->SetTime(0.0f);
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled(); });
}

bool Animation::IsPlaying(const std::string& name) const {
    const AnimationState* s = GetState(name);
    return s && s->enabled();
}

// The result is never Default, so SampleTime's default case stands for Once and ClampForever.
WrapMode Animation::EffectiveWrap(const AnimationState& state) const {
    if (state.wrapMode() != WrapMode::Default) return state.wrapMode();
    if (wrapMode_ != WrapMode::Default) return wrapMode_;
    return state.clip() && state.clip()->loop() ? WrapMode::Loop : WrapMode::Once;
}

float Animation::SampleTime(const AnimationState& state) const {
    const float length = state.length();
    if (length <= 0.0f) return 0.0f;
    const float time = state.time();
    switch (EffectiveWrap(state)) {
        // fmod keeps the sign of the time, hence the shift for negative times: with length 2, time
        // 5 gives 1 and -0.5 gives 1.5.
        case WrapMode::Loop: {
            float t = std::fmod(time, length);
            return t < 0.0f ? t + length : t;
        }
        case WrapMode::PingPong: {
            // One round is there and back: with length 2, time 3 lies on the way back and gives 4
            // - 3 = 1.
            float t = std::fmod(time, 2.0f * length);
            if (t < 0.0f) t += 2.0f * length;
            return t > length ? 2.0f * length - t : t;
        }
        default:
            return std::clamp(time, 0.0f, length);
    }
}

void Animation::Sample() {
    sampler_.BeginFrame();
    sampler_.BeginGroup();
    for (const auto& s : states_)
        if (s->enabled()) sampler_.Add(gameObject(), s->clip(), SampleTime(*s), s->weight());
    sampler_.EndGroup();
    sampler_.Apply();
}

void Animation::OnEnable() {
    sampler_.Rebind();
    // A state still enabled from before goes on from its own time; Play would stop and rewind any
    // but the default's.
    if (playAutomatically_ && clip_ && !isPlaying()) Play();
}

void Animation::Update() {
    if (!isPlaying()) return;
    const float dt = Time::deltaTime();
    // Stopping has to wait until after Sample, which skips disabled states.
    std::vector<AnimationState*> finished;
    for (const auto& s : states_) {
        if (!s->enabled()) continue;
        s->SetTime(s->time() + dt * s->speed());
        if (EffectiveWrap(*s) != WrapMode::Once) continue;
        // A negative speed finishes at 0, so a backward run has to start from a time above 0. The
        // time may overshoot the end here; SampleTime clamps it.
        if (s->speed() >= 0.0f ? s->time() >= s->length() : s->time() <= 0.0f) finished.push_back(s.get());
    }
    Sample();  // a finished clip shows its last frame before it stops
    for (AnimationState* s : finished) {
        s->SetEnabled(false);
        s->SetTime(0.0f);
    }
}

nlohmann::json Animation::clipPaths() const {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& s : states_) out.push_back(s->clip()->name());
    return out;
}

// Adds to the states already there and removes none. A bad entry is logged and skipped while the
// rest still load.
void Animation::SetClipPaths(nlohmann::json paths) {
    if (!paths.is_array()) {
        Log::Error("Animation: \"clips\" takes an array of clip paths");
        return;
    }
    for (const auto& p : paths) {
        if (!p.is_string()) {
            Log::Error("Animation: \"clips\" takes an array of clip paths, not {}", p.dump());
            continue;
        }
        const std::string& path = p.get_ref<const std::string&>();
        auto clip = LoadAnimationClip(path);
        if (!clip) {
            Log::Warning("Animation: no usable clip \"{}\"", path);
            continue;
        }
        // "A/In" and "B/In" both become "In", so the later one replaces the earlier.
        AddClip(std::move(clip), StateName(path));
    }
}

std::string Animation::clipPath() const {
    return clip_ ? clip_->name() : std::string();
}

void Animation::SetClipPath(std::string path) {
    if (path.empty()) {
        clip_ = nullptr;
        return;
    }
    auto clip = LoadAnimationClip(path);
    if (!clip) Log::Warning("Animation: no usable clip \"{}\"", path);
    // A failed load passes null on, so the previous default clip is dropped as well.
    SetClip(std::move(clip));
}

std::string Animation::wrapModeName() const {
    for (const auto& [mode, name] : kWrapNames)
        if (mode == wrapMode_) return name;
    return "default";
}

// An unknown name is logged and leaves the current mode as it is.
void Animation::SetWrapModeName(const std::string& name) {
    for (const auto& [mode, n] : kWrapNames)
        if (name == n) {
            wrapMode_ = mode;
            return;
        }
    Log::Error("Animation: \"{}\" is no wrap mode (default, once, loop, pingPong, clampForever)", name);
}

}  // namespace engine
