/*
 * Registers callbacks on an object's event trigger, creating the trigger and the entry on demand,
 * and removes them by id. Removal needs the same object and event kind as the registration,
 * because the id is looked up in that entry alone.
 */
#include "ui/input/UGUIEventTriggerHelper.h"

#include <utility>

#include "engine/scene/GameObject.h"

namespace quell {

UGUIEventTriggerHelper::ListenerId UGUIEventTriggerHelper::AddListener(engine::GameObject& go,
                                                                       engine::EventTriggerType eventID,
                                                                       Callback callback) {
    auto* trigger = go.GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = go.AddComponent<engine::EventTrigger>();
    return trigger->GetOrAddEntry(eventID).AddListener(std::move(callback));
}

void UGUIEventTriggerHelper::RemoveListener(engine::GameObject& go, engine::EventTriggerType eventID,
                                            ListenerId id) {
    auto* trigger = go.GetComponent<engine::EventTrigger>();
    if (!trigger) return;
    // Taken by reference: removing from a copy would leave the trigger's own entry unchanged.
    for (engine::EventTrigger::Entry& entry : trigger->triggers) {
        if (entry.eventID != eventID) continue;
        entry.callback.RemoveListener(id);
        return;
    }
}

}  // namespace quell
