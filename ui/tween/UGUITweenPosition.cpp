/*
 * Moves the object through whichever transform it has. The first access settles on the UI
 * rectangle or the plain transform, and later reads and writes go to the one chosen.
 */
#include "ui/tween/UGUITweenPosition.h"

namespace quell {

void UGUITweenPosition::Cache() {
    mCached = true;
    mRectTrans = engine::Ref<engine::RectTransform>(gameObject().rectTransform());
    // Only one of the two references is ever filled; a rectangle wins, and worldSpace then has no
    // effect.
    if (!mRectTrans) mTrans = engine::Ref<engine::Transform>(&transform());
}

glm::vec3 UGUITweenPosition::value() {
    if (!mCached) Cache();
    if (engine::RectTransform* rect = mRectTrans.get()) return rect->anchoredPosition3D();
    // worldSpace is looked at on every access, so changing it midway makes the same from and to
    // mean other places.
    if (engine::Transform* t = mTrans.get()) return worldSpace ? t->position() : t->localPosition();
    return glm::vec3(0.0f);
}

void UGUITweenPosition::SetValue(glm::vec3 v) {
    if (!mCached) Cache();
    if (engine::RectTransform* rect = mRectTrans.get()) {
        rect->SetAnchoredPosition3D(v);
    } else if (engine::Transform* t = mTrans.get()) {
        if (worldSpace)
            t->SetPosition(v);
        else
            t->SetLocalPosition(v);
    }
}

UGUITweenPosition* UGUITweenPosition::Begin(engine::GameObject* go, float duration, glm::vec3 pos) {
    return BeginTo(go, duration, pos);
}

UGUITweenPosition* UGUITweenPosition::Begin(engine::GameObject* go, float duration, glm::vec3 pos,
                                            bool worldSpace) {
    UGUITweenPosition* comp = UGUITweener::Begin<UGUITweenPosition>(go, duration);
    if (!comp) return nullptr;
    // Before the start is read: it decides which position that is.
    comp->worldSpace = worldSpace;
    return comp->Aim(pos, duration);
}

}  // namespace quell
