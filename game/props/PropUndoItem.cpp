/*
 * Turns a tap into one undo of the board, provided the machine has reported ready, an undo is in
 * stock and the controller accepts board actions. Awake and OnDestroy pair the event
 * subscriptions, with listening_ guarding against removal without a matching registration.
 */
#include "game/props/PropUndoItem.h"

#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "game/controllers/BaseGameController.h"
#include "game/controllers/ItemsManager.h"
#include "game/props/PropItem.h"
#include "game/startup/PlayLogic.h"

namespace quell {

void PropUndoItem::Awake() {
    if (!propItem) propItem = engine::Ref<PropItem>(gameObject().GetComponent<PropItem>());
    EventManager::AddEventListener("ON_MACHINE_FSM_READY", this, &PropUndoItem::OnMachineReady);
    EventManager::AddEventListener(ON_PREDICT_ERROR_STEP, this, &PropUndoItem::OnErrorStep);
    listening_ = true;
}

void PropUndoItem::OnDestroy() {
    if (!listening_) return;
    EventManager::RemoveEventListener("ON_MACHINE_FSM_READY", this, &PropUndoItem::OnMachineReady);
    EventManager::RemoveEventListener(ON_PREDICT_ERROR_STEP, this, &PropUndoItem::OnErrorStep);
    listening_ = false;
}

void PropUndoItem::OnMachineReady() {
    // Nothing in this class sets it back, so one ready event enables the button from then on.
    canProp = true;
}

void PropUndoItem::OnErrorStep() {
    if (PropItem* button = propItem.get()) button->Shake();
}

void PropUndoItem::OnPointerClick(engine::PointerEventData& /*event*/) {
    OnClick();
}

bool PropUndoItem::OnClick() {
    if (!canProp) return false;
    ItemsManager& items = ItemsManager::Instance();
    if (items.GetCount(EPropType::Undo) <= 0) return false;
    BaseGameController* ctrl = PlayLogic::Instance().Controller();
    // Rebuilding the board under a running merge would pull it from beneath the merge job.
    if (!ctrl || !ctrl->IsAcceptingBoardActions()) return false;
    AudioManager::Instance().PlaySound(AudioConst::UNDO);
    // The undo is spent only after the controller reports a successful reset; a failed one returns
    // here with the stock untouched, although the sound has already been started.
    if (!ctrl->ResetToRecord(2)) return false;
    items.UseProp(EPropType::Undo, 1);
    PropItem::SendUseEvents(EPropType::Undo, "useundo");
    ctrl->OnUndoFinish();
    AudioManager::Instance().Vibrate();
    return true;
}

}  // namespace quell
