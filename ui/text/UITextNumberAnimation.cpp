/*
 * Makes a label count from its last number to each new one. Animated calls append to a queue, and
 * each finished count starts the next, so they run in call order; a plain call empties the queue,
 * stops the tween and shows its number. currentNmber takes the new target at once, while shown_
 * follows the running tween.
 */
#include "ui/text/UITextNumberAnimation.h"

#include <cmath>
#include <limits>
#include <string>

#include <fmt/core.h>

#include "core/scene/SceneUtils.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace quell {

void UITextNumberAnimation::Awake() {
    if (!NumberText) NumberText = engine::Ref<engine::Text>(GetComponent<engine::Text>());
}

void UITextNumberAnimation::SetTextNumber(int number, bool animated) {
    if (animated) {
        Queue(static_cast<float>(number));
        return;
    }
    StopCounting();
    Show(std::to_string(number));
    currentNmber = static_cast<float>(number);
}

void UITextNumberAnimation::SetTextNumber(float number, bool animated) {
    if (animated) {
        Queue(number);
        return;
    }
    StopCounting();
    Show(fmt::format("{}", number));
    currentNmber = number;
}

bool UITextNumberAnimation::isCounting() const {
    return tweenSequene.IsActive() || !waiting_.empty();
}

void UITextNumberAnimation::Queue(float number) {
    // Starts from the last target, not from the value on screen: from 0, quick calls with 10 and
    // 25 queue 0 to 10 and 10 to 25.
    waiting_.push_back({currentNmber, number});
    currentNmber = number;
    if (!tweenSequene.IsActive()) StartNextCount();
}

void UITextNumberAnimation::StartNextCount() {
    if (waiting_.empty()) return;
    const Count count = waiting_.front();
    waiting_.pop_front();
    // The tween reads its starting value from shown_, so this has to come before it is created.
    ShowCounting(count.from);
    tweenSequene = engine::tweens::To([this] { return shown_; }, [this](const float& v) { ShowCounting(v); },
                                      count.to, Duration, this);
    tweenSequene.OnComplete([this] { StartNextCount(); });
}

void UITextNumberAnimation::StopCounting() {
    waiting_.clear();
    tweenSequene.Kill(false);
    tweenSequene = {};
}

void UITextNumberAnimation::ShowCounting(float value) {
    shown_ = value;
    // Whole numbers only: the label must not flicker through fractions while it counts.
    const double whole = std::floor(static_cast<double>(value));
    // Casting a double outside the int32 range is undefined, so 3e9 becomes 2147483647 first. fmin
    // also turns a NaN into that limit.
    const double clamped = std::fmax(std::fmin(whole, std::numeric_limits<std::int32_t>::max()),
                                     std::numeric_limits<std::int32_t>::min());
    Show(SceneUtils::FormatNumble(static_cast<std::int32_t>(clamped)));
}

void UITextNumberAnimation::Show(const std::string& text) {
    if (engine::Text* label = NumberText.get()) label->SetText(text);
}

void UITextNumberAnimation::OnDestroy() {
    // The tween's callbacks capture this component and must not run after it is gone.
    StopCounting();
}

}  // namespace quell
