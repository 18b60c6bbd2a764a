#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace quell {

// Base of reusable effect objects: taken into use under a root, parked under another when given
// back. Derived caches add their own creation step and per-use refresh.
class ComponentCache : public engine::Component {
public:
    // Asset paths for derived caches; not read here.
    std::string mainAssetPath;
    std::string path;
    // Given back and parked.
    bool isRecycle = false;

    void Awake() override { OnCreate(); }

    virtual bool UpdateComponent() { return true; }
    // Under `root` at the neutral local pose, active. `layer` takes no part here.
    virtual void Init(engine::Transform* root, int layer);
    // Parks the object under `deleRoot`; it stays active.
    virtual bool Recycle(engine::Transform* deleRoot);
    // Destroys the object at the end of the frame.
    virtual void Destroy();
    void MaskUpDate() { UpdateComponent(); }

protected:
    virtual void OnCreate() {}
};

}  // namespace quell
