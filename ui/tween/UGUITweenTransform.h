#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Transform.h"
#include "ui/tween/UGUITweener.h"

namespace quell {

// Carries an object to another transform's world position, rotation and local scale, from a
// third transform or from where the object stood at its first update.
class UGUITweenTransform : public UGUITweener {
public:
    engine::Ref<engine::Transform> from;
    engine::Ref<engine::Transform> to;
    bool parentWhenFinished = false;  // the object ends as a child of `to`

    engine::Value fromValue() const override { return engine::Value(from); }
    void SetFromValue(const engine::Value& v) override;
    engine::Value toValue() const override { return engine::Value(to); }
    void SetToValue(const engine::Value& v) override;

    void OnUpdate(float factor, bool isFinished) override;
    static UGUITweenTransform* Begin(engine::GameObject* go, float duration, engine::Transform* to);
    static UGUITweenTransform* Begin(engine::GameObject* go, float duration, engine::Transform* from,
                                     engine::Transform* to);

private:
    engine::Ref<engine::Transform> mTrans;
    glm::vec3 mPos{0.0f};
    glm::quat mRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 mScale{1.0f};
};

}  // namespace quell
