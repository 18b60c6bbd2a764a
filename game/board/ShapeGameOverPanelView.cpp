/*
 * Looks up the page's widgets by key in its UIMono and keeps them as typed references for
 * ShapeGameOverPanel to use.
 */
#include "game/board/ShapeGameOverPanelView.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIMono.h"

namespace quell {

void ShapeGameOverPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Button_Restart = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Restart"));
    Button_Home = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Home"));
    Button_Close = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Close"));
    // The page tests Text_Score and AnimatorFail for null before it uses them, so it can refresh
    // without either.
    Text_Score = engine::Ref<engine::Text>(mono->GetValueByKey<engine::Text>("Text_Score"));
    Text_Info = engine::Ref<engine::Text>(mono->GetValueByKey<engine::Text>("Text_Info"));
    AnimatorFail = engine::Ref<engine::Animator>(mono->GetValueByKey<engine::Animator>("AnimatorFail"));
}

}  // namespace quell
