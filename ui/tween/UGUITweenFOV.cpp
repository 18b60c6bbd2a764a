/*
 * Reads and writes the field of view of the camera on the tween's own object, for the shared
 * property tweener.
 */
#include "ui/tween/UGUITweenFOV.h"

namespace quell {

engine::Camera* UGUITweenFOV::cachedCamera() {
    // A failed lookup is not remembered, so a camera added later is still found.
    if (!mCam) mCam = engine::Ref<engine::Camera>(gameObject().GetComponent<engine::Camera>());
    return mCam.get();
}

float UGUITweenFOV::value() {
    engine::Camera* cam = cachedCamera();
    return cam ? cam->fieldOfView : 0.0f;
}

void UGUITweenFOV::SetValue(float v) {
    if (engine::Camera* cam = cachedCamera()) cam->fieldOfView = v;
}

UGUITweenFOV* UGUITweenFOV::Begin(engine::GameObject* go, float duration, float to) {
    return BeginTo(go, duration, to);
}

}  // namespace quell
