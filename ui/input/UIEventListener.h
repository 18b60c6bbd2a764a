#pragma once

#include <any>

#include "engine/object/Ref.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
}

namespace quell {

// Forwards every pointer, drag, selection and submit event of its object to a callback field, so
// code can listen to one object without writing a component for it. The handlers replace the
// trigger's own: entries added to the base trigger never run on a listener.
class UIEventListener : public engine::EventTrigger {
public:
    // Each field may hold several handlers; they run in the order they were added, with this listener.
    using VoidDelegate = engine::UiEvent<UIEventListener&>;

    VoidDelegate onPointerClick;
    VoidDelegate onPointerDown;
    VoidDelegate onPointerEnter;
    VoidDelegate onPointerExit;
    VoidDelegate onPointerUp;
    VoidDelegate onInitializePotentialDrag;
    VoidDelegate onBeginDrag;
    VoidDelegate onDrag;
    VoidDelegate onEndDrag;
    VoidDelegate onDrop;
    VoidDelegate onMove;
    VoidDelegate onScroll;
    VoidDelegate onSelect;
    VoidDelegate onDeselect;
    VoidDelegate onUpdateSelected;
    VoidDelegate onSubmit;
    VoidDelegate onCancel;

    // Free user data of the subscriber.
    std::any data;
    // The event being forwarded, or the last one; empty once the module dropped its record.
    engine::Ref<engine::BaseEventData> eventData;

    // The object's listener, added when it has none.
    static UIEventListener* Get(engine::GameObject& go);
    // As above, then `data` is set (also on a listener that already existed).
    static UIEventListener* Get(engine::GameObject& go, std::any data);

    // The last event as pointer data; null for selection and navigation events.
    engine::PointerEventData* pointerEventData() const;

    void OnPointerEnter(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnDrop(engine::PointerEventData& event) override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerClick(engine::PointerEventData& event) override;
    void OnSelect(engine::BaseEventData& event) override;
    void OnDeselect(engine::BaseEventData& event) override;
    void OnScroll(engine::PointerEventData& event) override;
    void OnMove(engine::AxisEventData& event) override;
    void OnUpdateSelected(engine::BaseEventData& event) override;
    void OnInitializePotentialDrag(engine::PointerEventData& event) override;
    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;
    void OnSubmit(engine::BaseEventData& event) override;
    void OnCancel(engine::BaseEventData& event) override;

private:
    void Forward(const VoidDelegate& handlers, engine::BaseEventData& event);
};

}  // namespace quell
