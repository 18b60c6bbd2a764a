#pragma once

#include "engine/audio/AudioSource.h"
#include "ui/tween/UGUITweener.h"

namespace quell {

// Fades the object's audio source; a source faded to silence is switched off.
class UGUITweenVolume : public UGUITweener {
public:
    float from = 1.0f;
    float to = 1.0f;

    engine::Value fromValue() const override { return from; }
    void SetFromValue(const engine::Value& v) override;
    engine::Value toValue() const override { return to; }
    void SetToValue(const engine::Value& v) override;

    // Without a source the tween logs, switches itself off and reads 0.
    engine::AudioSource* audioSource();
    float value();
    void SetValue(float v);

    void OnUpdate(float factor, bool isFinished) override;
    // A fade to any volume above 0 starts the source playing. Even without a duration the fade
    // ends at the next step rather than at once.
    static UGUITweenVolume* Begin(engine::GameObject* go, float duration, float targetVolume);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

private:
    engine::Ref<engine::AudioSource> mSource;
};

}  // namespace quell
