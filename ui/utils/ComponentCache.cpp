/*
 * Moves a reusable object between a root in use and a parking root, with isRecycle telling which
 * of the two applies.
 */
#include "ui/utils/ComponentCache.h"

#include "core/tools/OrvelToolsScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace quell {

void ComponentCache::Init(engine::Transform* root, int) {
    isRecycle = false;
    transform().SetParent(root, false);
    OrvelToolsScene::ResetTransform(&transform());
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

bool ComponentCache::Recycle(engine::Transform* deleRoot) {
    isRecycle = true;
    // A component no longer alive is still flagged and reported as recycled; only the move is
    // skipped.
    if (IsAlive()) transform().SetParent(deleRoot, false);
    return true;
}

void ComponentCache::Destroy() {
    if (IsAlive()) engine::Destroy(&gameObject());
}

}  // namespace quell
