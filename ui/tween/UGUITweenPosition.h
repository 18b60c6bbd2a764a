#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "ui/tween/UGUITweener.h"

namespace quell {

// Moves an object: a UI rectangle's anchored position, else a transform's local (or world)
// position.
class UGUITweenPosition : public UGUITweener {
public:
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    bool worldSpace = false;  // for a plain transform only

    engine::Value fromValue() const override { return from; }
    void SetFromValue(const engine::Value& v) override;
    engine::Value toValue() const override { return to; }
    void SetToValue(const engine::Value& v) override;

    glm::vec3 value();
    void SetValue(glm::vec3 v);

    void OnUpdate(float factor, bool isFinished) override;
    static UGUITweenPosition* Begin(engine::GameObject* go, float duration, glm::vec3 pos);
    static UGUITweenPosition* Begin(engine::GameObject* go, float duration, glm::vec3 pos, bool worldSpace);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    // The first frame shows `from` rather than where the object was placed.
    void Start() override;

private:
    void Cache();

    bool mCached = false;
    engine::Ref<engine::RectTransform> mRectTrans;
    engine::Ref<engine::Transform> mTrans;
};

}  // namespace quell
