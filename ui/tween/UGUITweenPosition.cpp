#include "ui/tween/UGUITweenPosition.h"

namespace quell {

void UGUITweenPosition::SetFromValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Vec3)) from = v.AsVec3();
}

void UGUITweenPosition::SetToValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Vec3)) to = v.AsVec3();
}

void UGUITweenPosition::Cache() {
    mCached = true;
    mRectTrans = engine::Ref<engine::RectTransform>(gameObject().rectTransform());
    if (!mRectTrans) mTrans = engine::Ref<engine::Transform>(&transform());
}

glm::vec3 UGUITweenPosition::value() {
    if (!mCached) Cache();
    if (engine::RectTransform* rect = mRectTrans.get()) return rect->anchoredPosition3D();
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

void UGUITweenPosition::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(from * (1.0f - factor) + to * factor);
}

UGUITweenPosition* UGUITweenPosition::Begin(engine::GameObject* go, float duration, glm::vec3 pos) {
    UGUITweenPosition* comp = UGUITweener::Begin<UGUITweenPosition>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = pos;
    if (duration <= 0.0f) comp->FinishAtOnce();
    return comp;
}

UGUITweenPosition* UGUITweenPosition::Begin(engine::GameObject* go, float duration, glm::vec3 pos,
                                            bool worldSpace) {
    UGUITweenPosition* comp = UGUITweener::Begin<UGUITweenPosition>(go, duration);
    if (!comp) return nullptr;
    comp->worldSpace = worldSpace;
    comp->from = comp->value();
    comp->to = pos;
    if (duration <= 0.0f) comp->FinishAtOnce();
    return comp;
}

void UGUITweenPosition::Start() {
    if (delay == 0.0f) SetValue(from);
    UGUITweener::Start();
}

}  // namespace quell
