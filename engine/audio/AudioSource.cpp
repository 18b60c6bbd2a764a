/*
 * Turns a component's play, pause and setting calls into calls on the active audio backend.
 * Settings live in the source and are handed over on Play; later changes are forwarded while a
 * voice id is held. The id may outlive its voice, so the source asks the backend for the state
 * instead of tracking it. Clips set by path go through one resolver shared by all sources, which
 * Register installs.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/object/Log.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/SceneTypes.h"

namespace engine {

namespace {

// Built on first use and empty until Register fills it; SetClipPath checks for that before calling
// it.
AudioClipResolver& Resolver() {
    static AudioClipResolver resolver;
    return resolver;
}

}  // namespace

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves a running voice alone.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

std::string AudioSource::clipPath() const {
    return clip_ ? clip_->resourcePath() : std::string();
}

void AudioSource::SetClipPath(std::string path) {
    if (path.empty()) {
        SetClip(nullptr);
        return;
    }
    // The same path needs no lookup and does not interrupt playback.
    if (clip_ && clip_->resourcePath() == path) return;
    std::shared_ptr<const AudioClip> clip = Resolver() ? Resolver()(path) : nullptr;
    if (!clip) Log::Warning("AudioSource: no audio clip \"{}\"", path);
    // A failed lookup still replaces the clip: the source stops and is left without one.
    SetClip(std::move(clip));
}

void AudioSource::SetLoop(bool loop) {
    settings_.loop = loop;
    if (voice_) ActiveAudioBackend().Apply(voice_, settings_);
}

void AudioSource::SetVolume(float volume) {
    settings_.volume = std::clamp(volume, 0.0f, 1.0f);
    if (voice_) ActiveAudioBackend().Apply(voice_, settings_);
}

void AudioSource::SetMute(bool mute) {
    settings_.mute = mute;
    if (voice_) ActiveAudioBackend().Apply(voice_, settings_);
}

void AudioSource::SetPitch(float pitch) {
    settings_.pitch = pitch;
    if (voice_) ActiveAudioBackend().Apply(voice_, settings_);
}

void AudioSource::Play() {
    // A source holds one voice id, so the old voice must stop before its id is overwritten.
    Stop();
    if (clip_) voice_ = ActiveAudioBackend().Play(clip_, settings_);
}

void AudioSource::Stop() {
    if (!voice_) return;
    ActiveAudioBackend().Stop(voice_);
    voice_ = 0;
}

void AudioSource::Pause() {
    // Asking for the state first filters out voices that have finished or are already paused.
    if (State() == VoiceState::Playing) ActiveAudioBackend().Pause(voice_);
}

void AudioSource::UnPause() {
    if (State() == VoiceState::Paused) ActiveAudioBackend().Resume(voice_);
}

VoiceState AudioSource::State() const {
    // A clip that has run out leaves voice_ non-zero; the backend then reports Stopped for that
    // id.
    return voice_ ? ActiveAudioBackend().State(voice_) : VoiceState::Stopped;
}

bool AudioSource::isPlaying() const {
    return State() == VoiceState::Playing;
}

bool AudioSource::isPaused() const {
    return State() == VoiceState::Paused;
}

float AudioSource::time() const {
    return voice_ ? static_cast<float>(ActiveAudioBackend().Position(voice_)) : 0.0f;
}

void AudioSource::OnEnable() {
    // Runs on every enable, so disabling and enabling again restarts the clip from its beginning.
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::Register(AudioClipResolver resolveClip) {
    Resolver() = std::move(resolveClip);
    auto& registry = TypeRegistry::Instance();
    // The base type has to be in the registry before AudioSource names it as its base.
    if (!registry.Get<Component>()) RegisterSceneTypes();
    registry.Register<AudioSource>("AudioSource")
        .Base<Component>()
        .Factory()
        .Property("clip", &AudioSource::clipPath, &AudioSource::SetClipPath)
        .Property("loop", &AudioSource::loop, &AudioSource::SetLoop)
        .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Property("mute", &AudioSource::mute, &AudioSource::SetMute)
        .Property("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
        .Property("playOnAwake", &AudioSource::playOnAwake, &AudioSource::SetPlayOnAwake)
        .ReadOnly("isPlaying", &AudioSource::isPlaying)
        .ReadOnly("time", &AudioSource::time)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

}  // namespace engine
