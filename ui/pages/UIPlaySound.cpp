/*
 * Turns a pointer click into a play of AudioClipName through the shared audio manager.
 */
#include "ui/pages/UIPlaySound.h"

#include "core/audio/AudioManager.h"

namespace quell {

void UIPlaySound::PlaySound() {
    AudioManager::Instance().PlaySound(AudioClipName);
}

void UIPlaySound::OnPointerClick(engine::PointerEventData&) {
    PlaySound();
}

}  // namespace quell
