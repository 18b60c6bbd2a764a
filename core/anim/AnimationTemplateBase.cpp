#include "core/anim/AnimationTemplateBase.h"

#include <utility>

namespace quell {

void AnimationTemplateBase::AddDisposable(Subscription disposable) {
    if (disposable.active()) mDisposables.push_back(std::move(disposable));
}

void AnimationTemplateBase::Dispose() {
    // Taken out first: a subscription may end this animation while it is disposed.
    std::vector<Subscription> ending = std::move(mDisposables);
    mDisposables.clear();
    for (Subscription& subscription : ending) subscription.Dispose();
}

}  // namespace quell
