#pragma once

#include "engine/scene/Camera.h"
#include "ui/tween/UGUITweener.h"

namespace quell {

// Zooms the object's orthographic camera by its half view height.
class UGUITweenOrthoSize : public UGUITweener {
public:
    float from = 1.0f;
    float to = 1.0f;

    engine::Value fromValue() const override { return from; }
    void SetFromValue(const engine::Value& v) override;
    engine::Value toValue() const override { return to; }
    void SetToValue(const engine::Value& v) override;

    float value();
    void SetValue(float v);

    void OnUpdate(float factor, bool isFinished) override;
    static UGUITweenOrthoSize* Begin(engine::GameObject* go, float duration, float to);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

private:
    engine::Camera* cachedCamera();

    engine::Ref<engine::Camera> mCam;
};

}  // namespace quell
