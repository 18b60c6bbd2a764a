#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/IAudioBackend.h"
#include "engine/audio/VoiceClock.h"
#include "engine/object/Result.h"

struct Mix_Chunk;

namespace engine {

// Plays through SDL2_mixer: every voice is a decoded chunk on a mixer channel (music too, as a
// looping chunk). Channels are added when all are busy. At most one can be open at a time.
class MixerAudioBackend final : public IAudioBackend {
public:
    // Opens the default sound device, or says why none can be opened.
    static Result<std::unique_ptr<MixerAudioBackend>> Open();
    ~MixerAudioBackend() override;

    std::string_view name() const override { return "mixer"; }

    void Prepare(const std::shared_ptr<const AudioClip>& clip) override;
    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    // A loop turned on while a single pass plays takes effect from the next Play.
    void Apply(VoiceId voice, const VoiceSettings& settings) override;
    VoiceState State(VoiceId voice) override;
    double Position(VoiceId voice) override;
    void StopAll() override;

    int channelCount() const { return static_cast<int>(channelOwner_.size()); }

private:
    MixerAudioBackend() = default;

    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    struct Decoded {
        std::weak_ptr<const AudioClip> clip;  // the entry goes once nobody holds the clip
        ChunkPtr chunk;                       // null: decoding failed (said once)
    };

    struct Voice {
        int channel = -1;
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        VoiceClock clock;
        bool looping = false;   // the chunk was started to loop for ever
        bool lastPass = false;  // a loop turned off since: the channel expires when the pass ends
    };

    Mix_Chunk* Decode(const std::shared_ptr<const AudioClip>& clip);
    int FreeChannel();
    Voice* Find(VoiceId voice);
    void ArmLastPass(const Voice& voice) const;

    std::unordered_map<std::uint64_t, Decoded> decoded_;  // by clip id
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelOwner_;  // the voice each channel was last given to
};

}  // namespace engine
