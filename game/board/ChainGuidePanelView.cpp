/*
 * Looks up the page's button and nodes by key once the base class has taken the UIMono, and holds
 * them as references for the controller.
 */
#include "game/board/ChainGuidePanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/framework/UIMono.h"

namespace quell {

void ChainGuidePanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Close = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Close"));
    First = engine::Ref<engine::GameObject>(mono->GetValueByKey<engine::GameObject>("First"));
    Second = engine::Ref<engine::GameObject>(mono->GetValueByKey<engine::GameObject>("Second"));
    DIce = engine::Ref<engine::GameObject>(mono->GetValueByKey<engine::GameObject>("DIce"));
}

}  // namespace quell
