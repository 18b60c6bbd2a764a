#pragma once

#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace quell {

class UIMono;
class UIOrder;

// The logic behind one UI template instance. Created by the system, bound once to the instance's
// UIMono, and from then on told of the instance's lifecycle by it. An engine object, so the
// binding component and others can hold it weakly.
class UIController : public engine::Object {
public:
    UIController();
    ~UIController() override;

    // A free label, copied to the binding component when binding.
    std::string signId;
    engine::Ref<UIMono> uiMono;
    bool hasMono = false;
    // The wanted active state while nothing is bound.
    bool mActiveSelf = true;

    // The bound object's own active flag, else the wanted state.
    virtual bool activeSelf() const;
    // Binds `obj`'s UIMono to this controller; with `parent` and positionReset the object is moved
    // under `parent` at the neutral local pose. Without a UIMono it logs and stays unbound.
    virtual void OnInitAsset(engine::GameObject* obj, engine::RectTransform* parent, bool positionReset);
    virtual void SetActive(bool visible);
    virtual void OnCreated() {}
    virtual void OnStarted() {}
    virtual void OnParentChanged() {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    virtual void OnFrameUpdate() {}
    // Releases the binding.
    virtual void OnDestroyed();

    engine::RectTransform* transform() const;
    engine::GameObject* gameObject() const;
    // The bound component's order list, or null while unbound.
    std::vector<engine::Ref<UIOrder>>* orderList() const;
    // The bound object's effective active state, else true.
    bool activeInHierarchy() const;
    // The class's registered type name, else its C++ name without namespaces.
    std::string className() const;
};

}  // namespace quell
