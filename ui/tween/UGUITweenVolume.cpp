/*
 * Fades the volume of the audio source on the object and ties the source's enabled state to it:
 * writes near silence switch the source off, louder ones switch it on again.
 */
#include "ui/tween/UGUITweenVolume.h"

#include "engine/object/Log.h"

namespace quell {

engine::AudioSource* UGUITweenVolume::audioSource() {
    if (!mSource) {
        mSource = engine::Ref<engine::AudioSource>(gameObject().GetComponent<engine::AudioSource>());
        if (!mSource) {
            engine::Log::Error("TweenVolume needs an AudioSource to work with");
            SetEnabled(false);
        }
    }
    return mSource.get();
}

float UGUITweenVolume::value() {
    engine::AudioSource* source = audioSource();
    return source ? source->volume() : 0.0f;
}

void UGUITweenVolume::SetValue(float v) {
    engine::AudioSource* source = audioSource();
    if (!source) return;
    source->SetVolume(v);
    // Judged by the volume the source reports back, not by v; at 0.01 or below it goes off.
    source->SetEnabled(source->volume() > 0.01f);
}

UGUITweenVolume* UGUITweenVolume::Begin(engine::GameObject* go, float duration, float targetVolume) {
    UGUITweenVolume* comp = UGUITweener::Begin<UGUITweenVolume>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = targetVolume;
    if (targetVolume > 0.0f) {
        if (engine::AudioSource* source = comp->audioSource()) {
            // Enabled first, as an earlier fade to silence may have left the source switched off.
            source->SetEnabled(true);
            source->Play();
        }
    }
    return comp;
}

}  // namespace quell
