/*
 * Fills the fields of the mini game page from the UIMono, one string key per widget. The keys
 * equal the field names, and a lookup must ask for the type that the field holds.
 */
#include "meta/challenges/MiniGamePanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIMono.h"

namespace quell {

void MiniGamePanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Button_Close = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Close"));
    BtnLimit = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("BtnLimit"));
    BtnCrowded = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("BtnCrowded"));
    TxtTime = engine::Ref<engine::Text>(mono->GetValueByKey<engine::Text>("TxtTime"));
    // Asked for as a GameObject, since MiniGamePanel only shows or hides this node and leaves its
    // content alone.
    TxtSecond = engine::Ref<engine::GameObject>(mono->GetValueByKey<engine::GameObject>("TxtSecond"));
    // The number in each key must agree with the id paired with the field in
    // MiniGamePanel::OnInit, or a button starts another shape.
    BtnShape1 = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("BtnShape1"));
    BtnShape2 = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("BtnShape2"));
    BtnShape4 = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("BtnShape4"));
    BtnShape5 = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("BtnShape5"));
    BtnShape6 = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("BtnShape6"));
    BtnShape7 = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("BtnShape7"));
}

}  // namespace quell
