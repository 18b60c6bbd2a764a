#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/IAudioBackend.h"
#include "engine/audio/VoiceClock.h"

namespace engine {

// Plays nothing but keeps the time: a voice runs for its clip's length on the frame clock's
// unscaled time and records what was asked of it. For headless runs, machines without a sound
// device and tests.
class SilentAudioBackend final : public IAudioBackend {
public:
    struct PlayRecord {
        std::string clip;  // the clip's name
        float volume = 1.0f;
        bool mute = false;
        bool loop = false;
        double time = 0.0;  // game time (Time::time) when it started
    };

    struct VoiceInfo {
        VoiceId id = 0;
        std::string clip;
        VoiceSettings settings;  // as last applied
        VoiceState state = VoiceState::Stopped;
        double position = 0.0;
    };

    std::string_view name() const override { return "silent"; }

    void Prepare(const std::shared_ptr<const AudioClip>& clip) override;
    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Apply(VoiceId voice, const VoiceSettings& settings) override;
    VoiceState State(VoiceId voice) override;
    double Position(VoiceId voice) override;
    void StopAll() override;

    // Every play since construction (or the last ClearPlayed), oldest first.
    const std::vector<PlayRecord>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }
    // The voices still playing or paused, by id.
    std::vector<VoiceInfo> Voices();

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        VoiceClock clock;
    };
    // The live voice, or null once it has stopped or run out (then it is forgotten).
    Voice* Find(VoiceId voice);

    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<PlayRecord> played_;
};

}  // namespace engine
