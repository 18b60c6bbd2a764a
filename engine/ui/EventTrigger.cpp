/*
 * Turns each handler call into a lookup by event kind. The On... methods pass their kind to
 * Execute, which walks the entries in order and invokes the matching ones, and each TriggerEvent
 * then calls its listeners. Both steps work on copies, so a callback can change entries or
 * listeners while an event is running.
 */
#include "engine/ui/EventTrigger.h"

#include <algorithm>

#include "engine/scene/SafeCall.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// The table is indexed by the enum's value, so its order must match EventTriggerType: Submit is 15
// and reads kNames[15]. A value outside 0 to 16 gives "Unknown".
const char* ToString(EventTriggerType type) {
    static constexpr const char* kNames[] = {"PointerEnter",
                                             "PointerExit",
                                             "PointerDown",
                                             "PointerUp",
                                             "PointerClick",
                                             "Drag",
                                             "Drop",
                                             "Scroll",
                                             "UpdateSelected",
                                             "Select",
                                             "Deselect",
                                             "Move",
                                             "InitializePotentialDrag",
                                             "BeginDrag",
                                             "EndDrag",
                                             "Submit",
                                             "Cancel"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : "Unknown";
}

// Ids count up from 1 and are not reused after a removal, so an old id can't remove a later
// listener. An empty callback still gets an id, but Invoke skips it.
TriggerEvent::ListenerId TriggerEvent::AddListener(Callback callback) {
    const ListenerId id = nextId_++;
    listeners_.push_back({id, std::move(callback)});
    return id;
}

bool TriggerEvent::RemoveListener(ListenerId id) {
    auto it =
        std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
    if (it == listeners_.end()) return false;
    listeners_.erase(it);
    return true;
}

void TriggerEvent::Invoke(BaseEventData& data) const {
    // A listener removed by an earlier callback still gets this event, because the loop runs over
    // the copy.
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& l : snapshot)
        if (l.callback) SafeCall("event trigger callback", [&] { l.callback(data); });
}

// If triggers holds several entries of one kind, only the first is returned here, though Execute
// runs them all.
TriggerEvent& EventTrigger::GetOrAddEntry(EventTriggerType type) {
    for (Entry& e : triggers)
        if (e.eventID == type) return e.callback;
    triggers.push_back({type, {}});
    return triggers.back().callback;
}

void EventTrigger::Execute(EventTriggerType type, BaseEventData& eventData) {
    // Callbacks may add entries (the vector may grow): copy each matching event before running it.
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        // The size is read again on each pass, so a matching entry appended by a callback runs
        // within the same event, unlike a listener added to an entry that is already running.
        if (triggers[i].eventID != type) continue;
        // The local copy also keeps the callbacks alive if one of them clears triggers.
        const TriggerEvent event = triggers[i].callback;
        event.Invoke(eventData);
    }
}

void EventTrigger::OnPointerEnter(PointerEventData& d) {
    Execute(EventTriggerType::PointerEnter, d);
}
void EventTrigger::OnPointerExit(PointerEventData& d) {
    Execute(EventTriggerType::PointerExit, d);
}
void EventTrigger::OnPointerDown(PointerEventData& d) {
    Execute(EventTriggerType::PointerDown, d);
}
void EventTrigger::OnPointerUp(PointerEventData& d) {
    Execute(EventTriggerType::PointerUp, d);
}
void EventTrigger::OnPointerClick(PointerEventData& d) {
    Execute(EventTriggerType::PointerClick, d);
}
void EventTrigger::OnInitializePotentialDrag(PointerEventData& d) {
    Execute(EventTriggerType::InitializePotentialDrag, d);
}
void EventTrigger::OnBeginDrag(PointerEventData& d) {
    Execute(EventTriggerType::BeginDrag, d);
}
void EventTrigger::OnDrag(PointerEventData& d) {
    Execute(EventTriggerType::Drag, d);
}
void EventTrigger::OnEndDrag(PointerEventData& d) {
    Execute(EventTriggerType::EndDrag, d);
}
void EventTrigger::OnDrop(PointerEventData& d) {
    Execute(EventTriggerType::Drop, d);
}
void EventTrigger::OnScroll(PointerEventData& d) {
    Execute(EventTriggerType::Scroll, d);
}
void EventTrigger::OnUpdateSelected(BaseEventData& d) {
    Execute(EventTriggerType::UpdateSelected, d);
}
void EventTrigger::OnSelect(BaseEventData& d) {
    Execute(EventTriggerType::Select, d);
}
void EventTrigger::OnDeselect(BaseEventData& d) {
    Execute(EventTriggerType::Deselect, d);
}
// Listeners receive the data as BaseEventData, so one that needs the axis values has to cast it
// back to AxisEventData.
void EventTrigger::OnMove(AxisEventData& d) {
    Execute(EventTriggerType::Move, d);
}
void EventTrigger::OnSubmit(BaseEventData& d) {
    Execute(EventTriggerType::Submit, d);
}
void EventTrigger::OnCancel(BaseEventData& d) {
    Execute(EventTriggerType::Cancel, d);
}

}  // namespace engine
