/*
 * Drives the orthographic size of the camera on the tween's own object; the lerp and the start and
 * end values come from the shared property tweener.
 */
#include "ui/tween/UGUITweenOrthoSize.h"

namespace quell {

engine::Camera* UGUITweenOrthoSize::cachedCamera() {
    if (!mCam) mCam = engine::Ref<engine::Camera>(gameObject().GetComponent<engine::Camera>());
    return mCam.get();
}

float UGUITweenOrthoSize::value() {
    engine::Camera* cam = cachedCamera();
    // Without a camera the start value reads as 0.
    return cam ? cam->orthographicSize : 0.0f;
}

void UGUITweenOrthoSize::SetValue(float v) {
    if (engine::Camera* cam = cachedCamera()) cam->orthographicSize = v;
}

UGUITweenOrthoSize* UGUITweenOrthoSize::Begin(engine::GameObject* go, float duration, float to) {
    return BeginTo(go, duration, to);
}

}  // namespace quell
