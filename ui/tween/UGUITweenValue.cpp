#include "ui/tween/UGUITweenValue.h"

#include <cstddef>

namespace quell {

void UGUITweenValue::SetFromValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Float)) from = static_cast<float>(v.AsFloat());
}

void UGUITweenValue::SetToValue(const engine::Value& v) {
    if (Accepts(v, engine::ValueKind::Float)) to = static_cast<float>(v.AsFloat());
}

void UGUITweenValue::OnUpdate(float factor, bool /*isFinished*/) {
    _value = from * (1.0f - factor) + to * factor;
    // By index: a handler may add another while the number is handed round.
    for (std::size_t i = 0; i < onUpdate.size(); ++i) {
        const Handler handler = onUpdate[i];
        if (handler) handler(_value);
    }
}

UGUITweenValue* UGUITweenValue::Begin(engine::GameObject* go, float duration, float from, float to,
                                      Handler handler) {
    UGUITweenValue* comp = UGUITweener::Begin<UGUITweenValue>(go, duration);
    if (!comp) return nullptr;
    comp->from = from;
    comp->to = to;
    if (handler) comp->onUpdate.push_back(std::move(handler));
    if (duration <= 0.0f) comp->FinishAtOnce();
    return comp;
}

}  // namespace quell
