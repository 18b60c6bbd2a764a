#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "ui/delegates/UGUIEventDelegate.h"
#include "ui/tween/UGUIAnimationOrTween.h"

namespace quell {

// Drives a clip player or an animator on its own object with unscaled time, forward or back,
// notices the end, runs its finish callbacks and can switch the object off. The animation
// component it drives stays disabled, so that only this driver moves it.
class UGUIActiveAnimation : public engine::Component {
public:
    using Direction = UGUIAnimationOrTween::Direction;
    using EnableCondition = UGUIAnimationOrTween::EnableCondition;
    using DisableCondition = UGUIAnimationOrTween::DisableCondition;

    // The driver whose finish callbacks are running; empty otherwise.
    static engine::Ref<UGUIActiveAnimation> current;

    UGUIEventDelegate::List onFinished;
    engine::Ref<engine::GameObject> eventReceiver;
    std::string callWhenFinished;

    // Plays the clip (the default one without a name) on the animation's object, whose driver is
    // found or added; earlier finish callbacks are dropped. None when the object is off and the
    // condition does not switch it on.
    static UGUIActiveAnimation* Play(engine::Animation* anim, const std::string& clipName,
                                     Direction playDirection, EnableCondition enableBeforePlay,
                                     DisableCondition disableCondition);
    static UGUIActiveAnimation* Play(engine::Animation* anim, const std::string& clipName,
                                     Direction playDirection);
    static UGUIActiveAnimation* Play(engine::Animation* anim, Direction playDirection);
    // The same for an animator's state; IgnoreDisabledState plays it even on an inactive object.
    static UGUIActiveAnimation* Play(engine::Animator* anim, const std::string& clipName,
                                     Direction playDirection, EnableCondition enableBeforePlay,
                                     DisableCondition disableCondition);

    bool isPlaying() const;
    // Jumps to the end of the present direction.
    void Finish();
    // Jumps back to the start of the present direction.
    void Reset();

    void Start() override;
    void Update() override;

    Direction lastDirection() const { return mLastDirection; }

private:
    void Play(const std::string& clipName, Direction playDirection);
    void NotifyFinished();

    engine::Ref<engine::Animation> mAnim;
    Direction mLastDirection = Direction::Toggle;
    Direction mDisableDirection = Direction::Toggle;  // Toggle: never switch the object off
    bool mNotify = false;
    engine::Ref<engine::Animator> mAnimator;
    std::string mClip;
};

}  // namespace quell
