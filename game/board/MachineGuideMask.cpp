/*
 * Fades the guide's mask in and out, passes text, holes and hand animations on to its nodes, and
 * turns a tap into a request for the next guide step. Each node is optional: a call whose node is
 * missing does nothing. Show and Hide share a counter that lets a late hide timer notice a newer
 * Show.
 */
#include "game/board/MachineGuideMask.h"

#include "core/async/AsyncProcessorManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/board/MachineGuideMaskImage.h"
#include "game/board/MachinePanelX.h"
#include "game/board/ShowNode.h"
#include "game/controllers/GameControllerNormal.h"

namespace quell {

namespace {

// Used for both the fade and the hide timer, so the node is switched off as the fade-out ends.
constexpr float kFadeTime = 0.25f;

}  // namespace

void MachineGuideMask::Show() {
    engine::CanvasGroup* group = CgGuide.get();
    if (!group) return;
    ++showCount_;
    // Stops a fade-out still running, which would otherwise pull the alpha against the new fade.
    engine::tweens::Kill(group);
    ShowNode(group, true);
    group->SetAlpha(0.0f);
    engine::tweens::Fade(*group, 1.0f, kFadeTime);
}

void MachineGuideMask::Hide() {
    engine::CanvasGroup* group = CgGuide.get();
    if (!group) return;
    engine::tweens::Kill(group);
    engine::tweens::Fade(*group, 0.0f, kFadeTime);
    engine::Ref<engine::CanvasGroup> ref(group);
    engine::Ref<engine::Component> self(this);
    // Example: Show makes the count 1 and Hide stores 1. A Show before the timer ends makes it 2,
    // so the timer finds 2 against 1 and leaves the mask on.
    const int shown = showCount_;
    AsyncProcessorManager::AddTimeProcessor(kFadeTime, [ref, self, shown] {
        // A mask shown again meanwhile stays.
        auto* mask = dynamic_cast<MachineGuideMask*>(self.get());
        if (ref && mask && mask->showCount_ == shown) ShowNode(ref.get(), false);
    });
}

void MachineGuideMask::SetText(const std::string& guideContent) {
    if (engine::Text* text = TextGuide.get()) text->SetText(guideContent);
}

// The position stays for later texts set without one.
void MachineGuideMask::SetText(const std::string& guideContent, glm::vec2 textPosition) {
    SetText(guideContent);
    if (engine::Text* text = TextGuide.get())
        if (engine::RectTransform* rect = text->gameObject().rectTransform())
            rect->SetAnchoredPosition(textPosition);
}

// A bare nullptr fits both overloads equally and won't compile, so pass a typed pointer.
void MachineGuideMask::SetHoles(const std::vector<engine::Ref<engine::RectTransform>>* holeList) {
    if (MachineGuideMaskImage* image = MaskImage.get()) image->SetHoles(holeList);
}

void MachineGuideMask::SetHoles(MachineGuideMaskHoles* holes) {
    if (MachineGuideMaskImage* image = MaskImage.get()) image->SetHoles(holes);
}

void MachineGuideMask::PlayHandClikAnimation() {
    if (engine::Animator* hand = HandAnimator.get()) {
        // Activated first, because StopHandAnimation leaves the node inactive.
        ShowNode(hand, true);
        hand->SetTrigger("Click");
    }
}

void MachineGuideMask::PlayHandPutAnimation() {
    if (engine::Animator* hand = HandAnimator.get()) {
        ShowNode(hand, true);
        hand->SetTrigger("Put");
    }
}

void MachineGuideMask::StopHandAnimation() {
    ShowNode(HandAnimator.get(), false);
}

void MachineGuideMask::ShowContinueText() {
    if (engine::Text* text = TextContinue.get()) {
        text->SetText(kContinueText);
        ShowNode(text, true);
    }
}

void MachineGuideMask::HideContinueText() {
    ShowNode(TextContinue.get(), false);
}

void MachineGuideMask::OnPointerClick(engine::PointerEventData& /*event*/) {
    GameControllerNormal* ctrl = MachinePanelX::gameControllerNormal();
    // Taps outside a guide are ignored; within one, the controller decides whether a click moves
    // it on.
    if (ctrl && ctrl->InGuide()) ctrl->TryNextGuide(EGuideType::Click);
}

}  // namespace quell
