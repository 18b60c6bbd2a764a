/*
 * Binds the banner's animator and text from the UIMono by key; DailyChallengeWinPanel checks both
 * for null before it uses them.
 */
#include "meta/challenges/DailyChallengeWinPanelView.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIMono.h"

namespace quell {

void DailyChallengeWinPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    AnimatorWin = engine::Ref<engine::Animator>(mono->GetValueByKey<engine::Animator>("AnimatorWin"));
    Text_Info = engine::Ref<engine::Text>(mono->GetValueByKey<engine::Text>("Text_Info"));
}

}  // namespace quell
