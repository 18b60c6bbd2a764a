#include "ui/tween/UGUITweenFOV.h"

namespace quell {

void UGUITweenFOV::SetFromValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Float)) from = static_cast<float>(v.AsFloat());
}

void UGUITweenFOV::SetToValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Float)) to = static_cast<float>(v.AsFloat());
}

engine::Camera* UGUITweenFOV::cachedCamera() {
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

void UGUITweenFOV::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(from * (1.0f - factor) + to * factor);
}

UGUITweenFOV* UGUITweenFOV::Begin(engine::GameObject* go, float duration, float to) {
    UGUITweenFOV* comp = UGUITweener::Begin<UGUITweenFOV>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = to;
    if (duration <= 0.0f) comp->FinishAtOnce();
    return comp;
}

}  // namespace quell
