#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

const char* ToString(EventTriggerType type);

// Callbacks run in the order they were added; a callback may add or remove others while it runs
// (changes apply from the next event).
class TriggerEvent {
public:
    using Callback = std::function<void(BaseEventData&)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Callback callback);
    bool RemoveListener(ListenerId id);
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }
    void Invoke(BaseEventData& data) const;

private:
    struct Listener {
        ListenerId id;
        Callback callback;
    };
    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;
};

// Receives every event kind and runs the callbacks of the entries of that kind. Classes that
// forward events their own way derive from it and override the handlers.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        TriggerEvent callback;
    };
    // A deque, so references to entries stay valid as entries are added.
    std::deque<Entry> triggers;

    // The first entry of that kind, added when there is none.
    TriggerEvent& GetOrAddEntry(EventTriggerType type);

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDrop(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

protected:
    void Execute(EventTriggerType type, BaseEventData& eventData);
};

}  // namespace engine
