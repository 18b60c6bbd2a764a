#pragma once

#include "engine/scene/Camera.h"
#include "ui/tween/UGUIPropertyTweener.h"

namespace quell {

// Zooms the object's perspective camera, in degrees of vertical view.
class UGUITweenFOV : public UGUIPropertyTweener<UGUITweenFOV, float> {
public:
    UGUITweenFOV() : UGUIPropertyTweener(45.0f, 45.0f) {}

    float value();
    void SetValue(float v);

    static UGUITweenFOV* Begin(engine::GameObject* go, float duration, float to);

    using UGUIPropertyTweener::SetCurrentValueToEnd;
    using UGUIPropertyTweener::SetCurrentValueToStart;

private:
    engine::Camera* cachedCamera();

    engine::Ref<engine::Camera> mCam;
};

}  // namespace quell
