#include "ui/tween/UGUITweenAlpha.h"

#include <algorithm>

#include "core/ui/UGUITools.h"

namespace quell {

void UGUITweenAlpha::SetFromValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Float)) from = static_cast<float>(v.AsFloat());
}

void UGUITweenAlpha::SetToValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Float)) to = static_cast<float>(v.AsFloat());
}

void UGUITweenAlpha::Cache() {
    mCached = true;
    mRect =
        engine::Ref<engine::CanvasGroup>(UGUITools::AddMissingComponent<engine::CanvasGroup>(&gameObject()));
}

float UGUITweenAlpha::value() {
    if (!mCached) Cache();
    engine::CanvasGroup* group = mRect.get();
    return group ? group->alpha() : 1.0f;
}

void UGUITweenAlpha::SetValue(float v) {
    if (!mCached) Cache();
    if (engine::CanvasGroup* group = mRect.get()) group->SetAlpha(v);
}

void UGUITweenAlpha::OnUpdate(float factor, bool /*isFinished*/) {
    const float t = std::clamp(factor, 0.0f, 1.0f);
    SetValue(from + (to - from) * t);
}

UGUITweenAlpha* UGUITweenAlpha::Begin(engine::GameObject* go, float duration, float alpha) {
    UGUITweenAlpha* comp = UGUITweener::Begin<UGUITweenAlpha>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = alpha;
    if (duration <= 0.0f) comp->FinishAtOnce();
    return comp;
}

void UGUITweenAlpha::Start() {
    if (delay == 0.0f) SetValue(from);
    UGUITweener::Start();
}

}  // namespace quell
