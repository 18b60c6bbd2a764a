#include "ui/tween/UGUITweenValue.h"

#include <cstddef>
#include <utility>

namespace quell {

void UGUITweenValue::OnUpdate(float factor, bool /*isFinished*/) {
    _value = Lerp(factor);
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
    if (handler) comp->onUpdate.push_back(std::move(handler));
    return comp->Aim(from, to, duration);
}

}  // namespace quell
