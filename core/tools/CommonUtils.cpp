#include "core/tools/CommonUtils.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>

#include "core/events/Subscription.h"
#include "core/extensions/TweenCompleteObservable.h"

namespace quell {

void CommonUtils::WhenAllComplete(const std::vector<std::optional<engine::TweenHandle>>& tweens,
                                  std::function<void()> callback) {
    std::vector<engine::TweenHandle> present;
    for (const auto& tween : tweens)
        if (tween) present.push_back(*tween);
    if (present.empty()) {
        if (callback) callback();
        return;
    }

    // The join is kept alive by the tweens' own completion lists (through its subscriptions),
    // so it lives exactly as long as some tween can still complete and needs no other owner.
    // Letting a subscription go early would kill its tween, hence they are held here.
    struct Join {
        std::size_t waiting = 0;
        std::function<void()> callback;
        std::vector<Subscription> subscriptions;
    };
    auto join = std::make_shared<Join>();
    join->waiting = present.size();
    join->callback = std::move(callback);
    for (const engine::TweenHandle& tween : present) {
        Subscription subscription =
            LoomFramework::TweenCompleteObservable(tween).Subscribe([join](const engine::TweenHandle&) {
                if (join->waiting == 0 || --join->waiting > 0) return;
                auto done = std::move(join->callback);
                // Every source has emitted: releasing the subscriptions kills nothing and breaks
                // the cycle through the completion lists.
                auto finished = std::move(join->subscriptions);
                if (done) done();
            });
        join->subscriptions.push_back(std::move(subscription));
    }
}

double CommonUtils::GetFixedRandom(const LoomFramework::Date& date) {
    return GetFixedDouble(date.Month * 31 + date.Year * 380 + date.Day);
}

double CommonUtils::GetFixedDouble(int seed) {
    const double x = std::sin(static_cast<double>(seed)) * 10000.0;
    return x - std::floor(x);
}

}  // namespace quell
