#include "ui/anim/UGUIPlaySound.h"

#include "core/ui/UGUITools.h"
#include "engine/object/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"

namespace quell {

bool UGUIPlaySound::canPlay() const {
    if (!enabled()) return false;
    const engine::Button* button = gameObject().GetComponent<engine::Button>();
    return !button || UGUITools::GetActive(button);
}

std::string UGUIPlaySound::audioClipPath() const {
    return audioClip ? audioClip->resourcePath() : std::string();
}

void UGUIPlaySound::SetAudioClipPath(std::string path) {
    if (path.empty()) {
        audioClip.reset();
        return;
    }
    audioClip = engine::Resources::LoadAudioClip(path);
    if (!audioClip) engine::Log::Warning("UGUIPlaySound: no audio clip \"{}\"", path);
}

void UGUIPlaySound::Track(bool over) {
    if (mIsOver == over) return;
    mIsOver = over;
    Play();
}

void UGUIPlaySound::OnPointerEnter(engine::PointerEventData&) {
    if (trigger == Trigger::OnMouseOver) Track(true);
}

void UGUIPlaySound::OnPointerExit(engine::PointerEventData&) {
    if (trigger == Trigger::OnMouseOver) Track(false);
}

void UGUIPlaySound::OnPointerDown(engine::PointerEventData&) {
    if (trigger == Trigger::OnPress) Track(true);
}

void UGUIPlaySound::OnPointerUp(engine::PointerEventData&) {
    if (trigger == Trigger::OnPress) Track(false);
}

void UGUIPlaySound::OnSelect(engine::BaseEventData&) {
    if (canPlay() && trigger == Trigger::OnMouseOver) Track(true);
}

void UGUIPlaySound::OnDeselect(engine::BaseEventData&) {
    if (canPlay() && trigger == Trigger::OnMouseOver) Track(false);
}

}  // namespace quell
