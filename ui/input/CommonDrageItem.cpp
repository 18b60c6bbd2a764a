#include "ui/input/CommonDrageItem.h"

#include <algorithm>
#include <utility>

#include <glm/vec3.hpp>

#include "core/events/EventManager.h"
#include "core/log/QLog.h"
#include "engine/app/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SafeCall.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"

namespace quell {

namespace {

// The UI root's height by design (the reference resolution), for a piece outside any canvas.
constexpr float kReferenceRootHeight = 1920.0f;

engine::Ref<IDragSpace>& DragSpace() {
    static engine::Ref<IDragSpace> space;
    return space;
}

engine::Canvas* RootCanvasOf(engine::GameObject& go) {
    for (engine::GameObject* g = &go; g; g = g->parent())
        if (auto* canvas = g->GetComponent<engine::Canvas>()) return canvas->rootCanvas();
    return nullptr;
}

}  // namespace

void CommonDrageItem::SetDragSpace(engine::Ref<IDragSpace> space) {
    DragSpace() = std::move(space);
}

engine::Camera* CommonDrageItem::UiCamera() const {
    if (IDragSpace* space = DragSpace().get()) return space->uiCamera();
    engine::Canvas* root = RootCanvasOf(gameObject());
    return root ? root->renderCamera() : nullptr;
}

glm::vec2 CommonDrageItem::UiRootSize() const {
    if (IDragSpace* space = DragSpace().get()) return space->uiRootSize();
    engine::Canvas* root = RootCanvasOf(gameObject());
    if (!root) return glm::vec2(0.0f);
    // The root is sized from the screen only when first drawn or hit; a piece may wake before that.
    root->UpdateRootLayout();
    engine::RectTransform* rect = root->rectTransform();
    return rect ? rect->size() : glm::vec2(0.0f);
}

glm::vec2 CommonDrageItem::ScreenToWorld(glm::vec2 screen) const {
    engine::Camera* camera = UiCamera();
    if (!camera) return screen;
    const glm::vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return {world.x, world.y};
}

void CommonDrageItem::RecordGizmosPos() {
    if (engine::Transform* reference = gizmos.get()) {
        const glm::vec3 p = reference->position();
        gizmosPos = {p.x, p.y};
    }
}

void CommonDrageItem::Awake() {
    Init();
}

void CommonDrageItem::Init() {
    float height = UiRootSize().y;
    if (height <= 0.0f) {
        // A zero height would fling the piece off to infinity.
        QLog::Warning("CommonDrageItem {0}: the UI root has no height; the lift assumes the reference height",
                      gameObject().Path());
        height = kReferenceRootHeight;
    }
    deltaY = {0.0f, kLiftReference / height};
    smallDeltaY = {0.0f, deltaY.y * 0.5f};
    RecordGizmosPos();
}

void CommonDrageItem::OnBeginDrag(engine::PointerEventData& event) {
    if (!DragStartWhenClick()) InternalBeginDrag(event);
}

void CommonDrageItem::OnDrag(engine::PointerEventData& event) {
    if (beginDrag && event.pointerId == dragPointerId_) Drag(event);
}

void CommonDrageItem::OnEndDrag(engine::PointerEventData& event) {
    if (!DragStartWhenClick()) FinishDrag(event);
}

void CommonDrageItem::OnPointerDown(engine::PointerEventData& event) {
    if (DragStartWhenClick()) InternalBeginDrag(event);
}

void CommonDrageItem::OnPointerUp(engine::PointerEventData& event) {
    if (DragStartWhenClick()) FinishDrag(event);
}

void CommonDrageItem::OnPointerClick(engine::PointerEventData& event) {
    // A release that ends a drag over the piece itself clicks too; that is no tap. Nor is a
    // second finger's tap on a piece the first one holds.
    if (!beginDrag) OnClick(event);
}

void CommonDrageItem::InternalBeginDrag(engine::PointerEventData& event) {
    // A second finger on a piece already held changes nothing; the first finger keeps it.
    if (beginDrag) return;
    if (!CanDrag()) return;
    beginDrag = true;
    dragPointerId_ = event.pointerId;
    BeginDrag(event);
    // A listener's failure must not leave the piece half picked up.
    engine::SafeCall("HANDLE_ANY_DICE", [] { EventManager::TriggerEvent("HANDLE_ANY_DICE"); });
    if (DragStartWhenClick() && CanDrag()) {
        // Press-to-drag has no move yet: the piece jumps to the finger in this frame.
        targetPosition = ScreenToWorld(event.position) + smallDeltaY;
        RefreshPosition();
    }
}

void CommonDrageItem::InternalEndDrag(engine::PointerEventData& event) {
    FinishDrag(event);
}

void CommonDrageItem::FinishDrag(engine::PointerEventData& event) {
    if (!beginDrag || event.pointerId != dragPointerId_) return;
    EndDrag(event);
    beginDrag = false;
    isFastMode = false;
}

void CommonDrageItem::BeginDrag(engine::PointerEventData& /*event*/) {
    engine::tweens::Kill(&transform(), false);
    RecordGizmosPos();
}

void CommonDrageItem::Drag(engine::PointerEventData& event) {
    const glm::vec2 finger = ScreenToWorld(event.position);
    // Once above the reference point the full lift holds, even back below it, until release.
    if (finger.y > gizmosPos.y || isFastMode) {
        isFastMode = true;
        targetPosition = finger + deltaY;
    } else {
        targetPosition = finger + smallDeltaY;
    }
}

void CommonDrageItem::RefreshPosition() {
    const float speed = isFastMode ? fastSpeed : slowSpeed;
    const float t = std::clamp(engine::Time::deltaTime() * speed, 0.0f, 1.0f);
    engine::Transform& trans = transform();
    const glm::vec3 current = trans.position();
    trans.SetPosition({current.x + t * (targetPosition.x - current.x),
                       current.y + t * (targetPosition.y - current.y), 0.0f});
}

void CommonDrageItem::Update() {
    if (!beginDrag) return;
    RefreshPosition();
    tickElapse += engine::Time::deltaTime();
    if (tickElapse >= tickInterval) {
        tickElapse = 0.0f;
        SlowTick();
    }
}

}  // namespace quell
