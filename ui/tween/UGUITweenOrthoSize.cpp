#include "ui/tween/UGUITweenOrthoSize.h"

namespace quell {

void UGUITweenOrthoSize::SetFromValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Float)) from = static_cast<float>(v.AsFloat());
}

void UGUITweenOrthoSize::SetToValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Float)) to = static_cast<float>(v.AsFloat());
}

engine::Camera* UGUITweenOrthoSize::cachedCamera() {
    if (!mCam) mCam = engine::Ref<engine::Camera>(gameObject().GetComponent<engine::Camera>());
    return mCam.get();
}

float UGUITweenOrthoSize::value() {
    engine::Camera* cam = cachedCamera();
    return cam ? cam->orthographicSize : 0.0f;
}

void UGUITweenOrthoSize::SetValue(float v) {
    if (engine::Camera* cam = cachedCamera()) cam->orthographicSize = v;
}

void UGUITweenOrthoSize::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(from * (1.0f - factor) + to * factor);
}

UGUITweenOrthoSize* UGUITweenOrthoSize::Begin(engine::GameObject* go, float duration, float to) {
    UGUITweenOrthoSize* comp = UGUITweener::Begin<UGUITweenOrthoSize>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = to;
    if (duration <= 0.0f) comp->FinishAtOnce();
    return comp;
}

}  // namespace quell
