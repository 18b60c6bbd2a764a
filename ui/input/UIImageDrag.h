#pragma once

#include <functional>
#include <map>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace quell {

// Drags a floating copy of its object's image across the canvas, one copy per pointer, so two
// fingers can drag two copies at once. The copy lets raycasts through, so what lies under it can
// take the drop.
class UIImageDrag : public engine::Component,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    using PointerHook = std::function<void(engine::PointerEventData&)>;

    // The copy moves in the plane of this object's rectangle rather than the canvas's (until the
    // pointer passes over another rectangle, whose plane it then takes).
    bool dragOnSurfaces = true;
    // The image of the copy made last, by any instance.
    static inline engine::Ref<engine::Image> dragIcon;
    // May refuse a drag; empty accepts every one.
    std::function<bool(engine::PointerEventData&)> canDrag;
    PointerHook OnDragFinish;
    PointerHook OnStartDrag;
    bool bDragStart = false;  // the last begin-drag was accepted

    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

    // Puts the pointer's copy where the pointer meets its drag plane.
    void SetDraggedPosition(engine::PointerEventData& event);

    // The pointer's copy, or null.
    engine::GameObject* draggingIcon(int pointerId) const;

    void OnDestroy() override;

    // T on the object or its nearest ancestor that has one.
    template <class T>
    static T* FindInParents(engine::GameObject* go) {
        for (engine::GameObject* g = go; g; g = g->parent())
            if (T* found = g->GetComponent<T>()) return found;
        return nullptr;
    }

private:
    std::map<int, engine::Ref<engine::GameObject>> m_DraggingIcons;
    std::map<int, engine::Ref<engine::RectTransform>> m_DraggingPlanes;
};

}  // namespace quell
