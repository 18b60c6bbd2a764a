#include "ui/tween/UGUITweenRotation.h"

#include <algorithm>

namespace quell {

glm::quat UGUITweenRotation::RotationOf(glm::vec3 eulerDegrees) {
    return glm::quat(glm::radians(eulerDegrees));
}

glm::vec3 UGUITweenRotation::EulerOf(glm::quat rotation) {
    return glm::degrees(glm::eulerAngles(rotation));
}

void UGUITweenRotation::SetFromValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Vec3)) from = v.AsVec3();
}

void UGUITweenRotation::SetToValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Vec3)) to = v.AsVec3();
}

engine::Transform* UGUITweenRotation::cachedTransform() {
    if (!mTrans) mTrans = engine::Ref<engine::Transform>(&transform());
    return mTrans.get();
}

glm::quat UGUITweenRotation::value() {
    engine::Transform* t = cachedTransform();
    return t ? t->localRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void UGUITweenRotation::SetValue(glm::quat q) {
    if (engine::Transform* t = cachedTransform()) t->SetLocalRotation(q);
}

void UGUITweenRotation::OnUpdate(float factor, bool /*isFinished*/) {
    const float t = std::clamp(factor, 0.0f, 1.0f);
    if (quaternionLerp) {
        SetValue(glm::slerp(RotationOf(from), RotationOf(to), t));
    } else {
        SetValue(RotationOf(from + (to - from) * t));
    }
}

UGUITweenRotation* UGUITweenRotation::Begin(engine::GameObject* go, float duration, glm::quat rot) {
    UGUITweenRotation* comp = UGUITweener::Begin<UGUITweenRotation>(go, duration);
    if (!comp) return nullptr;
    comp->from = EulerOf(comp->value());
    comp->to = EulerOf(rot);
    if (duration <= 0.0f) comp->FinishAtOnce();
    return comp;
}

void UGUITweenRotation::Start() {
    if (delay == 0.0f) SetValue(RotationOf(from));
    UGUITweener::Start();
}

}  // namespace quell
