#pragma once

#include <map>
#include <memory>

#include "engine/ui/BaseInputModule.h"
#include "engine/ui/InputSource.h"

namespace engine {

enum class FramePressState { Pressed, Released, PressedAndReleased, NotChanged };

// The shared half of pointer modules: one record per finger and per mouse button, the raycast of a
// pointer, hover (enter and exit) and dragging past the event system's drag threshold.
class PointerInputModule : public BaseInputModule {
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;
    // Presses of one target closer together than this count as one multi-click.
    static constexpr double kMultiClickSeconds = 0.3;

    bool IsPointerOverGameObject(int pointerId) const override;

    struct MouseButtonEventData {
        FramePressState buttonState = FramePressState::NotChanged;
        PointerEventData* buttonData = nullptr;
        bool PressedThisFrame() const {
            return buttonState == FramePressState::Pressed ||
                   buttonState == FramePressState::PressedAndReleased;
        }
        bool ReleasedThisFrame() const {
            return buttonState == FramePressState::Released ||
                   buttonState == FramePressState::PressedAndReleased;
        }
    };

    // The three mouse buttons of one frame, each with its record.
    class MouseState {
    public:
        bool AnyPressesThisFrame() const;
        bool AnyReleasesThisFrame() const;
        const MouseButtonEventData& GetButtonState(InputButton button) const {
            return buttons_[static_cast<int>(button)];
        }
        void SetButtonState(InputButton button, FramePressState state, PointerEventData* data) {
            buttons_[static_cast<int>(button)] = {state, data};
        }

    private:
        MouseButtonEventData buttons_[kMouseButtonCount];
    };

protected:
    // The record of pointer `id`; with `create`, a missing one is made. Returns whether it was made.
    bool GetPointerData(int id, PointerEventData*& data, bool create);
    PointerEventData* GetLastPointerEventData(int id) const;
    void RemovePointerData(PointerEventData* data);

    // The touch's record, moved to the touch's position and raycast; says whether the finger went
    // down and whether it went up in this frame (both for a tap within one frame).
    PointerEventData* GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
    // The records of the three mouse buttons, moved and raycast (`id` picks the mouse; 0 for the only one).
    virtual const MouseState& GetMousePointerEventData(int id = 0);
    FramePressState StateForMouseButton(MouseButton button) const;
    static void CopyFromTo(const PointerEventData& from, PointerEventData& to);

    // Casts the pointer at its position and stores the topmost hit as its current raycast.
    void RaycastPointer(PointerEventData& data);

    // Hover: exit and enter as the pointer's current raycast changed.
    virtual void ProcessMove(PointerEventData& data);
    // In frames the pointer moved and it has a drag target: begin the drag past the threshold,
    // then one drag event each such frame. A drag that starts off the press target cancels the press.
    virtual void ProcessDrag(PointerEventData& data);
    static bool ShouldStartDrag(glm::vec2 pressPosition, glm::vec2 currentPosition, float threshold,
                                bool useDragThreshold);

    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent);
    // Exits every pointer from what it hovers, forgets every record and clears the selection.
    void ClearSelection();

    const std::map<int, std::unique_ptr<PointerEventData>>& pointerData() const { return pointerData_; }

    // Dropped records (RemovePointerData, ClearSelection) live until here: a handler can drop them
    // while they are being dispatched, and the module keeps using them to the end of its pass.
    void LateUpdate() override;

private:
    struct ClickHistory {
        Ref<GameObject> lastPress;
        double clickTime = 0.0;
        int clickCount = 0;
    };

    std::map<int, std::unique_ptr<PointerEventData>> pointerData_;
    // A finger's record goes when it lifts; its last press is kept so a double tap counts as one.
    std::map<int, ClickHistory> clickHistory_;
    std::vector<std::unique_ptr<PointerEventData>> retired_;
    MouseState mouseState_;
};

}  // namespace engine
