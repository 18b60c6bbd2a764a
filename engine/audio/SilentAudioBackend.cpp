/*
 * Imitates playback without producing sound: a voice is just a clip, its settings and a clock.
 * Nothing runs in the background; Find compares elapsed time with clip length whenever a voice is
 * asked about, and erases it once it is over. Each play is also logged in played_, which stopping
 * voices does not change.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

double Now() {
    return Time::unscaledTime();
}

}  // namespace

void SilentAudioBackend::Prepare(const std::shared_ptr<const AudioClip>&) {}

VoiceId SilentAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip,
                                 const VoiceSettings& settings) {
    if (!clip) return 0;
    // Logged with Time::time(), whereas the voice's clock below runs on unscaled time.
    played_.push_back({clip->name(), settings.volume, settings.mute, settings.loop, Time::time()});
    const VoiceId id = NewVoiceId();
    Voice& voice = voices_[id];
    voice.clip = clip;
    voice.settings = settings;
    voice.clock.Start(Now());
    return id;
}

SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return nullptr;
    Voice& voice = it->second;
    // A 1.5 s clip started at 10.0 is gone for queries from 11.5 on. Looping voices never end this
    // way.
    if (!voice.settings.loop && voice.clock.Elapsed(Now()) >= voice.clip->length()) {
        voices_.erase(it);
        return nullptr;
    }
    return &voice;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    voices_.erase(voice);
}

void SilentAudioBackend::Pause(VoiceId id) {
    if (Voice* voice = Find(id)) voice->clock.Pause(Now());
}

void SilentAudioBackend::Resume(VoiceId id) {
    if (Voice* voice = Find(id)) voice->clock.Resume(Now());
}

void SilentAudioBackend::Apply(VoiceId id, const VoiceSettings& settings) {
    Voice* voice = Find(id);
    if (!voice) return;
    if (voice->settings.loop && !settings.loop) {
        // The pass now playing is the last one.
        const double length = voice->clip->length();
        // Done while the old loop setting still holds. A 2 s clip 5 s in is set to 1 s; left at 5
        // s, the next Find would drop it at once.
        voice->clock.SetElapsed(Now(), voice->clock.Position(Now(), length, true));
    }
    voice->settings = settings;
}

VoiceState SilentAudioBackend::State(VoiceId id) {
    const Voice* voice = Find(id);
    if (!voice) return VoiceState::Stopped;
    return voice->clock.paused() ? VoiceState::Paused : VoiceState::Playing;
}

double SilentAudioBackend::Position(VoiceId id) {
    const Voice* voice = Find(id);
    return voice ? voice->clock.Position(Now(), voice->clip->length(), voice->settings.loop) : 0.0;
}

void SilentAudioBackend::StopAll() {
    voices_.clear();
}

// Lists the live voices in the order they were started, as ids only rise.
std::vector<SilentAudioBackend::VoiceInfo> SilentAudioBackend::Voices() {
    std::vector<VoiceId> ids;
    // Ids are copied first because State and Position may erase from voices_, which would upset a
    // loop over it.
    for (const auto& [id, voice] : voices_) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    std::vector<VoiceInfo> out;
    for (VoiceId id : ids) {
        const VoiceState state = State(id);
        // State has just erased this voice, so the at() below must not be reached.
        if (state == VoiceState::Stopped) continue;
        const Voice& voice = voices_.at(id);
        out.push_back({id, voice.clip->name(), voice.settings, state, Position(id)});
    }
    return out;
}

}  // namespace engine
