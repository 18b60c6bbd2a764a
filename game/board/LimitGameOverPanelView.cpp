/*
 * Fills the page's node references from the UIMono's keyed table, so that the panel can reach its
 * widgets as plain members.
 */
#include "game/board/LimitGameOverPanelView.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/effects/UGUIFlowlight.h"
#include "ui/framework/UIMono.h"

namespace quell {

// Each lookup names both a key and a component type, and the key must match the one stored in the
// page's UIMono. Renaming a member is harmless, but changing a string breaks its binding. mono is
// dereferenced at once, so it must not be null. The panel checks most references before use, so a
// widget can be absent.
void LimitGameOverPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Button_Restart = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Restart"));
    Button_Home = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Home"));
    Text_Score = engine::Ref<engine::Text>(mono->GetValueByKey<engine::Text>("Text_Score"));
    Text_Info = engine::Ref<engine::Text>(mono->GetValueByKey<engine::Text>("Text_Info"));
    Text = engine::Ref<engine::Text>(mono->GetValueByKey<engine::Text>("Text"));
    Collect = engine::Ref<engine::GameObject>(mono->GetValueByKey<engine::GameObject>("Collect"));
    Icon = engine::Ref<engine::Image>(mono->GetValueByKey<engine::Image>("Icon"));
    ChainIce = engine::Ref<engine::Image>(mono->GetValueByKey<engine::Image>("ChainIce"));
    AnimatorFail = engine::Ref<engine::Animator>(mono->GetValueByKey<engine::Animator>("AnimatorFail"));
    ButtonEffect = engine::Ref<UGUIFlowlight>(mono->GetValueByKey<UGUIFlowlight>("ButtonEffect"));
}

}  // namespace quell
