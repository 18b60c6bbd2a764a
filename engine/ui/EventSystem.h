#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Application;
class BaseInputModule;
class GameObject;

// Runs the scene's input module once a frame (FramePhase::Input), keeps the selection and casts
// pointers into the scene's raycasters. One per scene; `current` is the one that runs.
class EventSystem : public Component {
public:
    ~EventSystem() override;

    static EventSystem* current();
    static void SetCurrent(EventSystem* eventSystem);

    bool sendNavigationEvents = true;
    int pixelDragThreshold = 10;  // screen pixels a pointer must move before a drag begins

    GameObject* firstSelectedGameObject() const { return firstSelected_.get(); }
    void SetFirstSelectedGameObject(GameObject* go) { firstSelected_ = Ref<GameObject>(go); }
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the old selection and selects the new one (null clears). Refused, with a log
    // line, when called from a select or deselect handler.
    void SetSelectedGameObject(GameObject* selected, BaseEventData* pointer = nullptr);
    bool alreadySelecting() const { return selecting_; }

    BaseInputModule* currentInputModule() const { return currentModule_.get(); }
    // The app has focus (always true without an Application).
    bool isFocused() const;

    // Every hit under the pointer in all raycasters of this scene, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // Re-reads the input modules of this object (modules call it when enabled or disabled).
    void UpdateModules();
    // One frame of input: every module's UpdateModule, choice of the active module, its Process.
    void Tick();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ChangeEventModule(BaseInputModule* module);

    std::vector<Ref<BaseInputModule>> modules_;
    Ref<BaseInputModule> currentModule_;
    Ref<GameObject> firstSelected_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    Application* hookApp_ = nullptr;
    std::uint64_t hook_ = 0;
};

}  // namespace engine
