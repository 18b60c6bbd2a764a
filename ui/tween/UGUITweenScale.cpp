/*
 * Drives the local scale of the object's own transform, which is looked up at first use and kept.
 */
#include "ui/tween/UGUITweenScale.h"

namespace quell {

engine::Transform* UGUITweenScale::cachedTransform() {
    if (!mTrans) mTrans = engine::Ref<engine::Transform>(&transform());
    return mTrans.get();
}

glm::vec3 UGUITweenScale::value() {
    engine::Transform* t = cachedTransform();
    // Unit scale stands in when no transform is held.
    return t ? t->localScale() : glm::vec3(1.0f);
}

void UGUITweenScale::SetValue(glm::vec3 v) {
    if (engine::Transform* t = cachedTransform()) t->SetLocalScale(v);
}

UGUITweenScale* UGUITweenScale::Begin(engine::GameObject* go, float duration, glm::vec3 scale) {
    return BeginTo(go, duration, scale);
}

}  // namespace quell
