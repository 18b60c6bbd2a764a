/*
 * Turns a tap on the button into one spent booster and a redeal of the hand, while press and
 * release only animate the button's scale. The ready event sets canProp, which nothing here clears
 * again. OnClick then checks the controller and the stock before it spends anything.
 */
#include "game/board/NextDiceItem.h"

#include "core/events/EventManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/board/MachinePanelX.h"
#include "game/controllers/BaseGameController.h"
#include "game/controllers/ItemsManager.h"
#include "game/props/PropItem.h"

namespace quell {

void NextDiceItem::Awake() {
    EventManager::AddEventListener(ON_MACHINE_FSM_READY, this, &NextDiceItem::OnMachineReady);
    listening_ = true;
}

void NextDiceItem::OnDestroy() {
    if (listening_)
        EventManager::RemoveEventListener(ON_MACHINE_FSM_READY, this, &NextDiceItem::OnMachineReady);
    listening_ = false;
}

void NextDiceItem::OnMachineReady() {
    canProp = true;
}

void NextDiceItem::OnPointerClick(engine::PointerEventData& /*event*/) {
    OnClick();
}

void NextDiceItem::OnPointerDown(engine::PointerEventData& /*event*/) {
    engine::Transform& t = gameObject().transform();
    // Ends the running tween first, so that a quick press and release don't leave two tweens
    // pulling the scale towards 1.2 and 1.0 at once.
    engine::tweens::Kill(&t);
    engine::tweens::Scale(t, 1.2f, 0.15f);
}

void NextDiceItem::OnPointerUp(engine::PointerEventData& /*event*/) {
    engine::Transform& t = gameObject().transform();
    engine::tweens::Kill(&t);
    engine::tweens::Scale(t, 1.0f, 0.15f);
}

void NextDiceItem::OnClick() {
    if (!canProp) return;
    BaseGameController* ctrl = MachinePanelX::controller();
    // A booster waits for the board to rest, like a drop does.
    if (!ctrl || !ctrl->IsAcceptingBoardActions()) return;
    ItemsManager& items = ItemsManager::Instance();
    // With a count of 0 the tap ends here, before the spend, the use events and the redeal.
    if (items.GetCount(EPropType::NextDice) < 1) return;
    items.UseProp(EPropType::NextDice, 1);

    PropItem::SendUseEvents(EPropType::NextDice, "nextdice");

    ctrl->RefreshHandDices();
}

}  // namespace quell
