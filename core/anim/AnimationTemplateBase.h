#pragma once

#include <vector>

#include "core/events/Subscription.h"

namespace quell {

// Holds the subscriptions of a running code-driven animation and ends them together.
class AnimationTemplateBase {
public:
    AnimationTemplateBase() = default;
    virtual ~AnimationTemplateBase() { Dispose(); }
    AnimationTemplateBase(const AnimationTemplateBase&) = delete;
    AnimationTemplateBase& operator=(const AnimationTemplateBase&) = delete;

    // An empty subscription is not kept.
    void AddDisposable(Subscription disposable);
    // Ends every subscription in the order added; harmless when already ended.
    void Dispose();

protected:
    std::vector<Subscription> mDisposables;
};

}  // namespace quell
