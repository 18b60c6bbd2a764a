#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Transform.h"
#include "ui/tween/UGUITweener.h"

namespace quell {

// Scales an object's transform.
class UGUITweenScale : public UGUITweener {
public:
    glm::vec3 from{1.0f};
    glm::vec3 to{1.0f};
    bool updateTable = false;

    engine::Value fromValue() const override { return from; }
    void SetFromValue(const engine::Value& v) override;
    engine::Value toValue() const override { return to; }
    void SetToValue(const engine::Value& v) override;

    glm::vec3 value();
    void SetValue(glm::vec3 v);

    void OnUpdate(float factor, bool isFinished) override;
    static UGUITweenScale* Begin(engine::GameObject* go, float duration, glm::vec3 scale);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    void Start() override;

private:
    engine::Transform* cachedTransform();

    engine::Ref<engine::Transform> mTrans;
};

}  // namespace quell
