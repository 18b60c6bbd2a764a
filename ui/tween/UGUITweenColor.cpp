#include "ui/tween/UGUITweenColor.h"

namespace quell {

void UGUITweenColor::SetFromValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Color)) from = v.AsColor();
}

void UGUITweenColor::SetToValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Color)) to = v.AsColor();
}

void UGUITweenColor::Cache() {
    mCached = true;
    engine::Graphic* graphic = gameObject().GetComponent<engine::Graphic>();
    if (!graphic) graphic = gameObject().GetComponentInChildren<engine::Graphic>();
    mWidget = engine::Ref<engine::Graphic>(graphic);
}

engine::Color UGUITweenColor::value() {
    if (!mCached) Cache();
    if (engine::Graphic* graphic = mWidget.get()) return graphic->color();
    return engine::Color::Black();
}

void UGUITweenColor::SetValue(engine::Color c) {
    if (!mCached) Cache();
    if (engine::Graphic* graphic = mWidget.get()) graphic->SetColor(c);
}

void UGUITweenColor::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(engine::Color::Lerp(from, to, factor));
}

UGUITweenColor* UGUITweenColor::Begin(engine::GameObject* go, float duration, engine::Color color) {
    UGUITweenColor* comp = UGUITweener::Begin<UGUITweenColor>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = color;
    if (duration <= 0.0f) comp->FinishAtOnce();
    return comp;
}

}  // namespace quell
