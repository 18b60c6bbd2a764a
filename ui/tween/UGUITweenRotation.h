#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Transform.h"
#include "ui/tween/UGUITweener.h"

namespace quell {

// Turns an object's local rotation between two sets of Euler angles (degrees): angle by angle,
// or along the shortest arc with `quaternionLerp`.
class UGUITweenRotation : public UGUITweener {
public:
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    bool quaternionLerp = false;

    engine::Value fromValue() const override { return from; }
    void SetFromValue(const engine::Value& v) override;
    engine::Value toValue() const override { return to; }
    void SetToValue(const engine::Value& v) override;

    glm::quat value();
    void SetValue(glm::quat q);

    void OnUpdate(float factor, bool isFinished) override;
    static UGUITweenRotation* Begin(engine::GameObject* go, float duration, glm::quat rot);

    void SetStartToCurrentValue() override { from = EulerOf(value()); }
    void SetEndToCurrentValue() override { to = EulerOf(value()); }
    void SetCurrentValueToStart() { SetValue(RotationOf(from)); }
    void SetCurrentValueToEnd() { SetValue(RotationOf(to)); }

    void Start() override;

    // The transform's own convention, so angles read back as they were written.
    static glm::quat RotationOf(glm::vec3 eulerDegrees);
    static glm::vec3 EulerOf(glm::quat rotation);

private:
    engine::Transform* cachedTransform();

    engine::Ref<engine::Transform> mTrans;
};

}  // namespace quell
