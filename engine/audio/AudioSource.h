#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/IAudioBackend.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioClip;

// Finds a clip by its resource path; the resource store's LoadAudioClip is the one the game uses.
using AudioClipResolver = std::function<std::shared_ptr<const AudioClip>(std::string_view path)>;

// A sound player on a scene object. It plays its clip through the current audio backend and keeps
// only the voice id, so the backend is free to forget a voice once it has finished.
class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A different clip stops the one playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // The clip by resource path, as templates and copies carry it ("" for none, or for a clip
    // that does not come from the resource store).
    std::string clipPath() const;
    void SetClipPath(std::string path);

    bool loop() const { return settings_.loop; }
    void SetLoop(bool loop);
    float volume() const { return settings_.volume; }
    void SetVolume(float volume);  // clamped to 0..1
    bool mute() const { return settings_.mute; }
    void SetMute(bool mute);
    float pitch() const { return settings_.pitch; }
    void SetPitch(float pitch);  // kept, not heard
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Starts the clip from its beginning (again, if it was playing). Without a clip nothing plays.
    void Play();
    void Stop();
    // Pause holds a playing clip where it is; UnPause goes on from there. Either is harmless
    // otherwise.
    void Pause();
    void UnPause();

    // True while the clip is heard: not once a single pass has ended, nor while paused.
    bool isPlaying() const;
    bool isPaused() const;
    float time() const;  // seconds into the clip; 0 when stopped

    // Enabling plays when playOnAwake is set; disabling or destroying stops.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Registers "AudioSource" with its properties; `resolveClip` serves the "clip" property.
    static void Register(AudioClipResolver resolveClip);

private:
    VoiceState State() const;

    std::shared_ptr<const AudioClip> clip_;
    VoiceSettings settings_;
    bool playOnAwake_ = true;
    VoiceId voice_ = 0;
};

}  // namespace engine
