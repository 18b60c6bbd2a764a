/*
 * Rolls a label's number by adding up frame time and setting mCurNum to the matching point between
 * start and end. The constructor ties the label to mCurNum, then starts the roll. The frame hook
 * is a disposable of the base class, so Dispose stops the roll, while the label's subscription is
 * held apart and survives a restart.
 */
#include "core/anim/NumberRollAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/ui/Text.h"

namespace quell {

NumberRollAnimation::NumberRollAnimation(engine::Text* text, int start, int end, float duration)
    : mNumberText(text), mStartNum(start), mEndNum(end), mDuration(duration), mDirIsAdd(end >= start) {
    labelSubscription_ = mCurNum.Subscribe([this](const int& value) {
        if (engine::Text* label = mNumberText.get()) label->SetText(std::to_string(value));
    });
    mCurNum.Set(start);
    StartRollNumber();
}

void NumberRollAnimation::StartRollNumber() {
    // Drops the hook of an earlier roll, so a restart never steps twice a frame.
    Dispose();
    total_ = 0.0f;
    engine::Application* app = engine::Application::Current();
    if (mDuration <= 0.0f || !app) {
        mCurNum.Set(mEndNum);
        return;
    }
    const engine::Application::HookId hook =
        app->AddHook(engine::FramePhase::DelayedCalls, "NumberRollAnimation", [this] { Step(); });
    // The application may be gone or replaced by the time this runs.
    AddDisposable(Subscription([app, hook] {
        if (engine::Application::Current() == app) app->RemoveHook(hook);
    }));
}

void NumberRollAnimation::Step() {
    total_ += engine::Time::deltaTime();
    // In 64 bits, so that the widest span of int cannot overflow.
    const double span = static_cast<double>(mEndNum) - static_cast<double>(mStartNum);
    // Truncation rounds toward the start: a quarter of the way, 0 to 10 shows 2 and 10 to 0 shows
    // 8.
    const auto offset = static_cast<std::int64_t>(std::trunc(total_ / mDuration * span));
    const std::int64_t target = static_cast<std::int64_t>(mStartNum) + offset;
    if (mDirIsAdd) {
        mCurNum.Set(static_cast<int>(std::min<std::int64_t>(target, mEndNum)));
        if (mCurNum.Value() >= mEndNum) Dispose();
    } else {
        mCurNum.Set(static_cast<int>(std::max<std::int64_t>(target, mEndNum)));
        if (mCurNum.Value() <= mEndNum) Dispose();
    }
}

}  // namespace quell
