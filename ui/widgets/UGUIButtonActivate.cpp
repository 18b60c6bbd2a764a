/*
 * Turns a pointer click into an active-state change on the target; without a target the click does
 * nothing.
 */
#include "ui/widgets/UGUIButtonActivate.h"

#include "core/ui/UGUITools.h"
#include "engine/scene/GameObject.h"

namespace quell {

void UGUIButtonActivate::OnClick() {
    if (engine::GameObject* go = target.get()) UGUITools::SetActive(go, state);
}

void UGUIButtonActivate::OnPointerClick(engine::PointerEventData&) {
    OnClick();
}

}  // namespace quell
