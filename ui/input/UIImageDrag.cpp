/*
 * A begin-drag builds a copy of the object's image under the nearest canvas, drag events move it,
 * and the end-drag destroys it. Two maps keyed by pointer id hold the copy and the plane it moves
 * in; OnBeginDrag fills both before its call of SetDraggedPosition. OnDrag and OnEndDrag act only
 * while bDragStart is set.
 */
#include "ui/input/UIImageDrag.h"

#include <glm/vec3.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace quell {

void UIImageDrag::OnBeginDrag(engine::PointerEventData& event) {
    if (canDrag && !canDrag(event)) {
        bDragStart = false;
        return;
    }
    auto* canvas = FindInParents<engine::Canvas>(&gameObject());
    if (!canvas) return;
    engine::Scene* owner = scene();
    if (!owner) return;

    // A begin without an end for this pointer must not leave its old copy behind.
    if (engine::GameObject* stale = draggingIcon(event.pointerId)) engine::Destroy(stale);

    engine::GameObject* icon = owner->CreateObject("dragIcon", nullptr, true);
    m_DraggingIcons[event.pointerId] = engine::Ref<engine::GameObject>(icon);
    icon->transform().SetParent(&canvas->transform(), false);
    icon->transform().SetAsLastSibling();
    auto* image = icon->AddComponent<engine::Image>();
    // A copy that caught raycasts would become the entered object itself, and SetDraggedPosition
    // takes its plane from that object.
    icon->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    if (auto* own = GetComponent<engine::Image>()) image->SetSprite(own->sprite());
    image->SetNativeSize();
    dragIcon = engine::Ref<engine::Image>(image);

    // Only the starting plane: SetDraggedPosition below replaces it at once if the pointer is
    // already over an object with a rectangle.
    engine::RectTransform* plane = dragOnSurfaces ? gameObject().rectTransform() : canvas->rectTransform();
    m_DraggingPlanes[event.pointerId] = engine::Ref<engine::RectTransform>(plane);

    SetDraggedPosition(event);
    // The hook runs with the copy registered and placed, but before bDragStart is set for this
    // drag.
    if (OnStartDrag) OnStartDrag(event);
    bDragStart = true;
}

void UIImageDrag::OnDrag(engine::PointerEventData& event) {
    if (bDragStart && draggingIcon(event.pointerId)) SetDraggedPosition(event);
}

void UIImageDrag::OnEndDrag(engine::PointerEventData& event) {
    if (!bDragStart) return;
    if (engine::GameObject* icon = draggingIcon(event.pointerId)) engine::Destroy(icon);
    // The key stays with an empty reference, so draggingIcon returns null for this pointer until
    // its next begin.
    m_DraggingIcons[event.pointerId].Reset();
    if (OnDragFinish) OnDragFinish(event);
}

void UIImageDrag::SetDraggedPosition(engine::PointerEventData& event) {
    // An entered object without a rectangle, or none at all, leaves the last plane in force.
    if (engine::GameObject* over = event.pointerEnter.get())
        if (engine::RectTransform* rect = over->rectTransform())
            m_DraggingPlanes[event.pointerId] = engine::Ref<engine::RectTransform>(rect);

    engine::GameObject* icon = draggingIcon(event.pointerId);
    engine::RectTransform* plane = m_DraggingPlanes[event.pointerId].get();
    if (!icon || !plane) return;
    glm::vec2 local{0.0f};
    // Screen point to plane-local point to world position; when the first conversion fails, the
    // copy stays where it was.
    if (plane->ScreenPointToLocalPoint(event.position, event.pressEventCamera(), local))
        icon->transform().SetPosition(plane->TransformPoint({local.x, local.y, 0.0f}));
}

engine::GameObject* UIImageDrag::draggingIcon(int pointerId) const {
    auto it = m_DraggingIcons.find(pointerId);
    return it == m_DraggingIcons.end() ? nullptr : it->second.get();
}

void UIImageDrag::OnDestroy() {
    // The copies hang under the canvas, not under this object: they would outlive it.
    for (auto& [id, icon] : m_DraggingIcons)
        if (engine::GameObject* go = icon.get()) engine::Destroy(go);
    m_DraggingIcons.clear();
}

}  // namespace quell
