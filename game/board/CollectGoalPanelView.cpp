/*
 * Fills the banner's text, icon and chain references from the UIMono by key, after the base class
 * has handled the same UIMono.
 */
#include "game/board/CollectGoalPanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIMono.h"

namespace quell {

void CollectGoalPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Text = engine::Ref<engine::Text>(mono->GetValueByKey<engine::Text>("Text"));
    Icon = engine::Ref<engine::Image>(mono->GetValueByKey<engine::Image>("Icon"));
    Chain = engine::Ref<engine::GameObject>(mono->GetValueByKey<engine::GameObject>("Chain"));
}

}  // namespace quell
