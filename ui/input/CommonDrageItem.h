#pragma once

#include <glm/vec2.hpp>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "ui/input/IDragSpace.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace quell {

// The base of everything the player drags on the board. It decides when a drag starts and ends,
// lifts the piece above the finger so the finger does not hide it, eases it towards that point
// every frame, and announces each drag start with "HANDLE_ANY_DICE". Subclasses decide through the
// hooks whether a drag may start and what its start, moves, ticks, end and a plain tap do.
//
// Two modes, by DragStartWhenClick: a drag past the input module's threshold (the hand's pieces),
// or press-to-drag from pointer down to pointer up (the boosters).
class CommonDrageItem : public engine::Component,
                        public engine::IDragHandler,
                        public engine::IBeginDragHandler,
                        public engine::IEndDragHandler,
                        public engine::IPointerClickHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
public:
    static constexpr float kLiftReference = 2500.0f;  // full lift = this / UI root height

    // The reference point: while the finger is below its world height, the piece is lifted by
    // half as much. Without one, gizmosPos keeps its last value (zero at first).
    engine::Ref<engine::Transform> gizmos;
    bool isRotating = false;         // for subclasses: a turn or fly-in of the piece is running
    glm::vec2 targetPosition{0.0f};  // world units
    glm::vec2 smallDeltaY{0.0f};
    glm::vec2 deltaY{0.0f};
    glm::vec2 gizmosPos{0.0f};
    // Full lift and fast follow; once on, it stays on until the drag ends.
    bool isFastMode = false;
    float tickInterval = 0.1f;
    float tickElapse = 0.0f;
    float fastSpeed = 1000.0f;
    float slowSpeed = 100.0f;
    bool beginDrag = false;  // a drag is in progress

    // The page framework's camera and root size; until one is set, a piece uses its root canvas.
    static void SetDragSpace(engine::Ref<IDragSpace> space);

    void OnDrag(engine::PointerEventData& event) override;
    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;
    void OnPointerClick(engine::PointerEventData& event) override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

    virtual bool DragStartWhenClick() const { return false; }
    // The lifts from the UI root's height and the reference point's position. Runs when the
    // component wakes; overrides call it first.
    virtual void Init();
    virtual bool CanDrag() { return true; }
    // Stops the piece's tweens and records the reference point anew; overrides call it first.
    virtual void BeginDrag(engine::PointerEventData& event);
    // Sets the target above the finger; overrides call it first.
    virtual void Drag(engine::PointerEventData& event);
    virtual void EndDrag(engine::PointerEventData& /*event*/) {}
    virtual void OnClick(engine::PointerEventData& /*event*/) {}
    // At most once a frame while a drag lasts, every tickInterval.
    virtual void SlowTick() {}

    // Start and end a drag whatever the mode.
    void InternalBeginDrag(engine::PointerEventData& event);
    void InternalEndDrag(engine::PointerEventData& event);
    // One step of the piece towards targetPosition.
    void RefreshPosition();

    void Awake() override;
    void Update() override;

private:
    engine::Camera* UiCamera() const;
    glm::vec2 UiRootSize() const;
    glm::vec2 ScreenToWorld(glm::vec2 screen) const;
    void RecordGizmosPos();
    void FinishDrag(engine::PointerEventData& event);

    // The finger that holds the piece; only its moves and its release count.
    int dragPointerId_ = 0;
};

}  // namespace quell
