#include "ui/tween/UGUITweenScale.h"

namespace quell {

void UGUITweenScale::SetFromValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Vec3)) from = v.AsVec3();
}

void UGUITweenScale::SetToValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Vec3)) to = v.AsVec3();
}

engine::Transform* UGUITweenScale::cachedTransform() {
    if (!mTrans) mTrans = engine::Ref<engine::Transform>(&transform());
    return mTrans.get();
}

glm::vec3 UGUITweenScale::value() {
    engine::Transform* t = cachedTransform();
    return t ? t->localScale() : glm::vec3(1.0f);
}

void UGUITweenScale::SetValue(glm::vec3 v) {
    if (engine::Transform* t = cachedTransform()) t->SetLocalScale(v);
}

void UGUITweenScale::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(from * (1.0f - factor) + to * factor);
}

UGUITweenScale* UGUITweenScale::Begin(engine::GameObject* go, float duration, glm::vec3 scale) {
    UGUITweenScale* comp = UGUITweener::Begin<UGUITweenScale>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = scale;
    if (duration <= 0.0f) comp->FinishAtOnce();
    return comp;
}

void UGUITweenScale::Start() {
    if (delay == 0.0f) SetValue(from);
    UGUITweener::Start();
}

}  // namespace quell
