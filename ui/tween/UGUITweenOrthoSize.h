#pragma once

#include "engine/scene/Camera.h"
#include "ui/tween/UGUIPropertyTweener.h"

namespace quell {

// Zooms the object's orthographic camera by its half view height.
class UGUITweenOrthoSize : public UGUIPropertyTweener<UGUITweenOrthoSize, float> {
public:
    UGUITweenOrthoSize() : UGUIPropertyTweener(1.0f, 1.0f) {}

    float value();
    void SetValue(float v);

    static UGUITweenOrthoSize* Begin(engine::GameObject* go, float duration, float to);

private:
    engine::Camera* cachedCamera();

    engine::Ref<engine::Camera> mCam;
};

}  // namespace quell
