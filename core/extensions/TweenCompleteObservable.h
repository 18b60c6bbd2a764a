#pragma once

#include "core/events/Subject.h"
#include "core/events/Subscription.h"
#include "engine/tween/Tween.h"

namespace quell::LoomFramework {

// The completion of one tween as a stream: each subscriber receives the tween once, when it
// completes (at once if it already has), and nothing after that. Ending a subscription before
// then kills the tween without completing it; a tween killed otherwise never emits. Keep the
// subscription until the tween has completed: letting it go ends it.
class TweenCompleteObservable : public Observable<engine::TweenHandle> {
public:
    explicit TweenCompleteObservable(engine::TweenHandle tween) : tween_(std::move(tween)) {}

    Subscription Subscribe(Observer observer) override;

private:
    engine::TweenHandle tween_;
};

}  // namespace quell::LoomFramework
