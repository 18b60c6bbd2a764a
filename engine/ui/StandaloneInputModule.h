#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/object/Ref.h"
#include "engine/ui/PointerInputModule.h"

namespace engine {

// The usual pointer module: fingers first (each its own pointer), the mouse only in frames
// without touches, then navigation (move, submit, cancel) to the selected object.
//
// Order at a release: up to the press target; click if released over it; drop up the hierarchy
// from what is under the pointer when a drag was on (for a finger even after a click, for the
// mouse only instead of one); end-drag to the drag target; exit.
class StandaloneInputModule : public PointerInputModule {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    float inputActionsPerSecond = 10.0f;
    float repeatDelay = 0.5f;
    bool forceModuleActive = false;

    void UpdateModule() override;
    void Process() override;
    bool ShouldActivateModule() const override;
    bool IsModuleSupported() const override;
    void ActivateModule() override;
    void DeactivateModule() override;

    // The object under the left mouse button's pointer at the last mouse pass.
    GameObject* currentFocusedGameObject() const { return currentFocused_.get(); }

protected:
    // The steps of Process, each replaceable by a module that orders events its own way.
    virtual bool ProcessTouchEvents();  // true when there were touches
    virtual void ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released);
    virtual void ProcessTouchRelease(PointerEventData& pointerEvent, GameObject* currentOverGo);
    virtual void ProcessMouseEvent(int id = 0);
    virtual void ProcessMousePress(const MouseButtonEventData& data);
    virtual void ReleaseMouse(PointerEventData& pointerEvent, GameObject* currentOverGo);
    // The press shared by fingers and mouse buttons (a finger also enters at its press): down up
    // the hierarchy, the press target, click counting, the drag target and its potential drag.
    virtual void ProcessPress(PointerEventData& pointerEvent, GameObject* currentOverGo, bool enterAtPress);

    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();
    glm::vec2 GetRawMoveVector() const;
    // Desktop windows ignore input while unfocused; a held drag is then released.
    virtual bool ShouldIgnoreEventsOnNoFocus() const { return true; }
    bool ignoringForFocus() const;

    // The record of the last press or release (empty once a record is dropped).
    Ref<PointerEventData> inputPointerEvent_;
    glm::vec2 lastMousePosition_{0.0f};
    glm::vec2 mousePosition_{0.0f};
    double prevActionTime_ = 0.0;
    glm::vec2 lastMoveVector_{0.0f};
    int consecutiveMoveCount_ = 0;
    Ref<GameObject> currentFocused_;
};

}  // namespace engine
