#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class AudioClip;

// One playing (or paused) clip inside a backend. Ids are unique across all backends of a run, so
// an id kept past a change of backend simply reads as stopped. 0 is no voice.
using VoiceId = std::uint64_t;

enum class VoiceState { Stopped, Playing, Paused };

struct VoiceSettings {
    float volume = 1.0f;  // 0..1
    bool mute = false;
    bool loop = false;
    float pitch = 1.0f;  // kept for the game to read; no backend changes the speed
};

// Where sound goes. Sources talk to the current backend (see CurrentAudioBackend) and keep only
// voice ids. Voices time themselves from the frame clock's unscaled time, so a backend needs no
// per-frame update.
class IAudioBackend {
public:
    IAudioBackend() = default;
    IAudioBackend(const IAudioBackend&) = delete;
    IAudioBackend& operator=(const IAudioBackend&) = delete;
    // A backend that is current stops being so when it is destroyed.
    virtual ~IAudioBackend();

    virtual std::string_view name() const = 0;

    // Decodes what the backend needs ahead of the first play, so that playing never stalls.
    virtual void Prepare(const std::shared_ptr<const AudioClip>& clip) = 0;
    // Starts `clip` from its beginning; 0 when nothing could be played (the reason is logged).
    virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    // Volume, mute and loop of a live voice. Turning the loop off lets the current pass finish.
    virtual void Apply(VoiceId voice, const VoiceSettings& settings) = 0;
    // Not const: asking is when a backend notices that a voice has finished and forgets it.
    virtual VoiceState State(VoiceId voice) = 0;
    virtual double Position(VoiceId voice) = 0;  // seconds into the clip; 0 when stopped
    virtual void StopAll() = 0;

protected:
    static VoiceId NewVoiceId();
};

// The backend sources play through, set by the application at start-up (not owned). With none
// set, sources play through a silent backend of their own.
IAudioBackend* CurrentAudioBackend();
// Voices of the backend that was active until now are stopped.
void SetCurrentAudioBackend(IAudioBackend* backend);
// The current backend, or the silent stand-in when none is set.
IAudioBackend& ActiveAudioBackend();

}  // namespace engine
