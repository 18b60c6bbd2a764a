#pragma once

#include "engine/audio/AudioSource.h"
#include "ui/tween/UGUIPropertyTweener.h"

namespace quell {

// Fades the object's audio source; a source faded to silence is switched off.
class UGUITweenVolume : public UGUIPropertyTweener<UGUITweenVolume, float> {
public:
    UGUITweenVolume() : UGUIPropertyTweener(1.0f, 1.0f) {}

    // Without a source the tween logs, switches itself off and reads 0.
    engine::AudioSource* audioSource();
    float value();
    void SetValue(float v);

    // A fade to any volume above 0 starts the source playing. Even without a duration the fade
    // ends at the next step rather than at once.
    static UGUITweenVolume* Begin(engine::GameObject* go, float duration, float targetVolume);

private:
    engine::Ref<engine::AudioSource> mSource;
};

}  // namespace quell
