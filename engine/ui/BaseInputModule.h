#pragma once

#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/InputSource.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem;
class GameObject;

// An input module turns an input source into events. It sits on the event system's object; the
// event system calls UpdateModule on every module each frame, then Process on the active one.
class BaseInputModule : public Component {
public:
    ~BaseInputModule() override;

    virtual void UpdateModule() {}
    virtual void Process() = 0;
    virtual bool ShouldActivateModule() const { return isActiveAndEnabled(); }
    virtual bool IsModuleSupported() const { return true; }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    virtual bool IsPointerOverGameObject(int /*pointerId*/) const { return false; }

    // The source this module reads: its override, else the process-wide default, else a source
    // with no input at all.
    IInputSource& input() const;
    void SetInputOverride(Ref<IInputSource> source) { inputOverride_ = std::move(source); }
    static void SetDefaultInput(Ref<IInputSource> source);
    static IInputSource* defaultInput();

    EventSystem* eventSystem() const { return eventSystem_.get(); }

    void OnEnable() override;
    void OnDisable() override;
    // Warns when the object has no event system (modules added before it are found by it later).
    void Start() override;

protected:
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
    static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
    // The nearest object that is an ancestor of (or is) both; null when they share none.
    static GameObject* FindCommonRoot(GameObject* a, GameObject* b);

    // Sends exit to the hovered objects the pointer left and enter to those it now is over,
    // stopping at the common ancestor (which keeps its hover).
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);

    AxisEventData& GetAxisEventData(float x, float y, float moveDeadZone);
    BaseEventData& GetBaseEventData();

    std::vector<RaycastResult> raycastResultCache_;

private:
    friend class EventSystem;

    Ref<EventSystem> eventSystem_;
    Ref<IInputSource> inputOverride_;
    std::unique_ptr<AxisEventData> axisEventData_;
    std::unique_ptr<BaseEventData> baseEventData_;
};

}  // namespace engine
