#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"

namespace engine {
class AudioClip;
}

namespace quell {

// One engine sound player lent out by the audio manager. A one-shot clip hands its player back
// once its length has run out on the game clock.
class GameAudioSource {
public:
    explicit GameAudioSource(engine::AudioSource* source);

    // Starts `clip` from its beginning; the clip must be present.
    void Play(std::shared_ptr<const engine::AudioClip> clip, bool isLoop);
    // Stops a one-shot clip whose end has passed; looped ones run on.
    void Tick(float dt);
    // Stops the player (paused ones too) and hands this wrapper back to the audio manager.
    void Stop();
    void Pause();
    void Resume();

    float nextTime = 0.0f;  // game time at which a one-shot clip ends
    engine::Ref<engine::AudioSource> source;
    bool isLoop = false;
    bool isSound = false;  // true for effects, false for music
};

}  // namespace quell
