#include "ui/utils/ComponentCache.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace quell {

void ComponentCache::Init(engine::Transform* root, int) {
    isRecycle = false;
    engine::Transform& t = transform();
    t.SetParent(root, false);
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

bool ComponentCache::Recycle(engine::Transform* deleRoot) {
    isRecycle = true;
    if (IsAlive()) transform().SetParent(deleRoot, false);
    return true;
}

void ComponentCache::Destroy() {
    if (IsAlive()) engine::Destroy(&gameObject());
}

}  // namespace quell
