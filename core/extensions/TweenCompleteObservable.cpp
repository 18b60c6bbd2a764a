#include "core/extensions/TweenCompleteObservable.h"

#include <memory>

namespace quell::LoomFramework {

Subscription TweenCompleteObservable::Subscribe(Observer observer) {
    auto emitted = std::make_shared<bool>(false);
    engine::TweenHandle tween = tween_;
    engine::TweenCompletion completion = tween.Completion();
    const engine::TweenCompletion::SubscriptionId id =
        completion.Subscribe([emitted, tween, observer = std::move(observer)] {
            if (*emitted) return;
            *emitted = true;
            if (observer) observer(tween);
        });
    return Subscription([emitted, tween, completion, id]() mutable {
        if (*emitted) return;
        *emitted = true;
        if (id != 0) completion.Unsubscribe(id);
        tween.Kill(false);
    });
}

}  // namespace quell::LoomFramework
