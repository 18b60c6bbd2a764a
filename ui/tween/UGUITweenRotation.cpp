/*
 * Turns the local rotation while the ends stay Euler angles in degrees. Each frame either blends
 * the angles and converts the result, or converts both ends and slerps between them.
 */
#include "ui/tween/UGUITweenRotation.h"

#include <algorithm>

namespace quell {

glm::quat UGUITweenRotation::RotationOf(glm::vec3 eulerDegrees) {
    return glm::quat(glm::radians(eulerDegrees));
}

glm::vec3 UGUITweenRotation::EulerOf(glm::quat rotation) {
    return glm::degrees(glm::eulerAngles(rotation));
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

void UGUITweenRotation::OnUpdate(float factor, bool isFinished) {
    if (!quaternionLerp) {
        UGUIPropertyTweener::OnUpdate(factor, isFinished);
        return;
    }
    // From 0 to 350 degrees about one axis this goes 10 degrees backwards, where the angle blend
    // goes 350 forwards. It bypasses Lerp, so it clamps the factor itself.
    SetValue(glm::slerp(RotationOf(from), RotationOf(to), std::clamp(factor, 0.0f, 1.0f)));
}

UGUITweenRotation* UGUITweenRotation::Begin(engine::GameObject* go, float duration, glm::quat rot) {
    return BeginTo(go, duration, EulerOf(rot));
}

}  // namespace quell
