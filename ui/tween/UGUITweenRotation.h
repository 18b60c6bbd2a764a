#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Transform.h"
#include "ui/tween/UGUIPropertyTweener.h"

namespace quell {

// Turns an object's local rotation between two sets of Euler angles (degrees): angle by angle,
// or along the shortest arc with `quaternionLerp`.
class UGUITweenRotation : public UGUIPropertyTweener<UGUITweenRotation, glm::vec3, UGUITweenLerp::Clamped,
                                                     UGUITweenFirstFrame::ShowFrom> {
public:
    UGUITweenRotation() : UGUIPropertyTweener(glm::vec3(0.0f), glm::vec3(0.0f)) {}

    bool quaternionLerp = false;

    glm::quat value();
    void SetValue(glm::quat q);

    void OnUpdate(float factor, bool isFinished) override;
    static UGUITweenRotation* Begin(engine::GameObject* go, float duration, glm::quat rot);

    using UGUIPropertyTweener::SetCurrentValueToEnd;
    using UGUIPropertyTweener::SetCurrentValueToStart;

    // The transform's own convention, so angles read back as they were written.
    static glm::quat RotationOf(glm::vec3 eulerDegrees);
    static glm::vec3 EulerOf(glm::quat rotation);
    // The ends are angles, the property a rotation.
    static glm::vec3 EndOf(glm::quat rotation) { return EulerOf(rotation); }
    static glm::quat PropertyOf(glm::vec3 eulerDegrees) { return RotationOf(eulerDegrees); }

private:
    engine::Transform* cachedTransform();

    engine::Ref<engine::Transform> mTrans;
};

}  // namespace quell
