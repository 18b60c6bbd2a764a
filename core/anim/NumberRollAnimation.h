#pragma once

#include "core/anim/AnimationTemplateBase.h"
#include "core/anim/ReactiveValue.h"
#include "core/events/Subscription.h"
#include "engine/object/Ref.h"

namespace engine {
class Text;
}

namespace quell {

// Counts a label from one number to another over a duration, one step a frame on game time, and
// stops itself on the frame that reaches the end. It starts when made. A duration of zero or less
// shows the end number at once.
class NumberRollAnimation : public AnimationTemplateBase {
public:
    NumberRollAnimation(engine::Text* text, int start, int end, float duration);

    void StartRollNumber();
    int currentNumber() const { return mCurNum.Value(); }
    bool running() const { return !mDisposables.empty(); }

private:
    void Step();

    engine::Ref<engine::Text> mNumberText;
    int mStartNum;
    int mEndNum;
    float mDuration;
    bool mDirIsAdd;
    ReactiveValue<int> mCurNum{0};
    Subscription labelSubscription_;
    float total_ = 0.0f;
};

}  // namespace quell
