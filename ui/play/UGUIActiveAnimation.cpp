/*
 * Moves a clip player or an animator by hand on unscaled time. A static Play finds or adds the
 * object's driver, empties its callback list, sets direction and start time and shows the first
 * pose at once. Update then advances the time; when nothing is left to play it disables the
 * driver, runs the finish callbacks and may switch the object off. Callers must add their
 * callbacks after Play returns, since Play clears the list.
 */
#include "ui/play/UGUIActiveAnimation.h"

#include <algorithm>
#include <cmath>

#include "core/ui/UGUITools.h"
#include "engine/app/Time.h"
#include "ui/delegates/UGUIMessage.h"

namespace quell {

engine::Ref<UGUIActiveAnimation> UGUIActiveAnimation::current;

namespace {

// Reuses the driver already on the object, so a new play takes over a run in progress instead of
// adding a second component that would move the same clip.
UGUIActiveAnimation* DriverOf(engine::GameObject& go) {
    if (auto* driver = go.GetComponent<UGUIActiveAnimation>()) return driver;
    return go.AddComponent<UGUIActiveAnimation>();
}

}  // namespace

UGUIActiveAnimation* UGUIActiveAnimation::Play(engine::Animation* anim, const std::string& clipName,
                                               Direction playDirection, EnableCondition enableBeforePlay,
                                               DisableCondition disableCondition) {
    if (!anim) return nullptr;
    engine::GameObject& go = anim->gameObject();
    // Only EnableThenPlay goes on when the object is off; IgnoreDisabledState also ends with null
    // here, unlike in the animator overload.
    if (!UGUITools::GetActive(&go)) {
        if (enableBeforePlay != EnableCondition::EnableThenPlay) return nullptr;
        UGUITools::SetActive(&go, true);
    }
    UGUIActiveAnimation* aa = DriverOf(go);
    aa->mAnim = engine::Ref<engine::Animation>(anim);
    // The cast needs DisableCondition and Direction to share their numbers, because Update
    // compares this value with the direction that was played.
    aa->mDisableDirection = static_cast<Direction>(static_cast<int>(disableCondition));
    aa->onFinished.clear();
    aa->Play(clipName, playDirection);
    if (engine::Animation* a = aa->mAnim.get())
        a->Sample();
    else if (engine::Animator* animator = aa->mAnimator.get())
        animator->Update(0.0f);
    return aa;
}

UGUIActiveAnimation* UGUIActiveAnimation::Play(engine::Animation* anim, const std::string& clipName,
                                               Direction playDirection) {
    return Play(anim, clipName, playDirection, EnableCondition::DoNothing, DisableCondition::DoNotDisable);
}

UGUIActiveAnimation* UGUIActiveAnimation::Play(engine::Animation* anim, Direction playDirection) {
    return Play(anim, std::string(), playDirection, EnableCondition::DoNothing,
                DisableCondition::DoNotDisable);
}

UGUIActiveAnimation* UGUIActiveAnimation::Play(engine::Animator* anim, const std::string& clipName,
                                               Direction playDirection, EnableCondition enableBeforePlay,
                                               DisableCondition disableCondition) {
    if (!anim) return nullptr;
    engine::GameObject& go = anim->gameObject();
    if (enableBeforePlay != EnableCondition::IgnoreDisabledState && !UGUITools::GetActive(&go)) {
        if (enableBeforePlay != EnableCondition::EnableThenPlay) return nullptr;
        UGUITools::SetActive(&go, true);
    }
    UGUIActiveAnimation* aa = DriverOf(go);
    aa->mAnimator = engine::Ref<engine::Animator>(anim);
    aa->mDisableDirection = static_cast<Direction>(static_cast<int>(disableCondition));
    aa->onFinished.clear();
    aa->Play(clipName, playDirection);
    if (engine::Animation* a = aa->mAnim.get())
        a->Sample();
    else if (engine::Animator* animator = aa->mAnimator.get())
        animator->Update(0.0f);
    return aa;
}

void UGUIActiveAnimation::Play(const std::string& clipName, Direction playDirection) {
    // Toggle becomes the opposite of the last direction: a fresh driver goes Forward, the next
    // call Reverse, then Forward again. It must be resolved before the code below, which takes a
    // sign and a start time from the direction.
    if (playDirection == Direction::Toggle)
        playDirection = mLastDirection != Direction::Forward ? Direction::Forward : Direction::Reverse;

    if (engine::Animation* anim = mAnim.get()) {
        SetEnabled(true);
        anim->SetEnabled(false);
        const bool noName = clipName.empty();
        if (noName) {
            if (!anim->isPlaying()) anim->Play();
        } else if (!anim->IsPlaying(clipName)) {
            anim->Play(clipName);
        }
        const float sign = static_cast<float>(static_cast<int>(playDirection));
        for (const auto& state : anim->states()) {
            if (!noName && state->name() != clipName) continue;
            // Only the sign follows the direction and the size of the speed is kept: 1.5 played in
            // Reverse becomes -1.5, and a later Forward gives 1.5 again.
            state->SetSpeed(std::abs(state->speed()) * sign);
            // Only a state resting at the wrong end is moved. With length 2, Reverse from time 0
            // starts at 2, while Reverse from 0.8 stays at 0.8, so an interrupted clip turns
            // around without a jump.
            if (playDirection == Direction::Reverse && state->time() == 0.0f)
                state->SetTime(state->length());
            else if (playDirection == Direction::Forward && state->time() == state->length())
                state->SetTime(0.0f);
        }
        mLastDirection = playDirection;
        mNotify = true;
        anim->Sample();
    } else if (engine::Animator* animator = mAnimator.get()) {
        // The same clip still running turns around where it is.
        if (enabled() && isPlaying() && mClip == clipName) {
            // Update takes the sign of its step from mLastDirection, so this alone reverses the
            // run; the Play call below would jump to one end.
            mLastDirection = playDirection;
            return;
        }
        SetEnabled(true);
        mNotify = true;
        mLastDirection = playDirection;
        mClip = clipName;
        animator->Play(mClip, 0, playDirection == Direction::Forward ? 0.0f : 1.0f);
    }
}

// Judges by the time left in the last direction. For a clip player, one enabled state that has not
// reached its end is enough.
bool UGUIActiveAnimation::isPlaying() const {
    if (const engine::Animation* anim = mAnim.get()) {
        for (const auto& state : anim->states()) {
            if (!state->enabled()) continue;
            if (mLastDirection == Direction::Forward) {
                if (state->time() < state->length()) return true;
            } else if (mLastDirection == Direction::Reverse) {
                if (state->time() > 0.0f) return true;
            } else {
                return true;
            }
        }
        return false;
    }
    if (const engine::Animator* animator = mAnimator.get()) {
        // Normalized time can run past the ends: 1.25 is clamped to 1 and ends a forward run, -0.1
        // is clamped to 0 and ends a reverse one.
        const float time = std::clamp(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1.0f);
        return mLastDirection == Direction::Reverse ? time > 0.0f : time < 1.0f;
    }
    return false;
}

// Moves only the time. Callbacks and switching off are left to the next Update, which finds the
// end reached.
void UGUIActiveAnimation::Finish() {
    if (engine::Animation* anim = mAnim.get()) {
        for (const auto& state : anim->states()) {
            if (mLastDirection == Direction::Forward)
                state->SetTime(state->length());
            else if (mLastDirection == Direction::Reverse)
                state->SetTime(0.0f);
        }
        anim->Sample();
    } else if (engine::Animator* animator = mAnimator.get()) {
        animator->Play(mClip, 0, mLastDirection == Direction::Forward ? 1.0f : 0.0f);
    }
}

// Relies on the direction and clip name stored by Play, so it has to be called after it. A clip
// player is not sampled here; its pose follows with the next Update.
void UGUIActiveAnimation::Reset() {
    if (engine::Animation* anim = mAnim.get()) {
        for (const auto& state : anim->states()) {
            if (mLastDirection == Direction::Reverse)
                state->SetTime(state->length());
            else if (mLastDirection == Direction::Forward)
                state->SetTime(0.0f);
        }
    } else if (engine::Animator* animator = mAnimator.get()) {
        animator->Play(mClip, 0, mLastDirection == Direction::Reverse ? 1.0f : 0.0f);
    }
}

void UGUIActiveAnimation::Start() {
    // Valid delegates take precedence over the receiver and method name, which are dropped so that
    // the end is not reported twice.
    if (eventReceiver && UGUIEventDelegate::IsValid(&onFinished)) {
        eventReceiver.Reset();
        callWhenFinished.clear();
    }
}

void UGUIActiveAnimation::Update() {
    const float delta = engine::Time::unscaledDeltaTime();
    // A zero step would take the forward branch below, where a reversed state still at its full
    // length would count as finished.
    if (delta == 0.0f) return;

    if (engine::Animator* animator = mAnimator.get()) {
        animator->Update(mLastDirection == Direction::Reverse ? -delta : delta);
        if (isPlaying()) return;
        animator->SetEnabled(false);
    } else if (engine::Animation* anim = mAnim.get()) {
        // The run lasts as long as its longest state: with lengths 1 and 3 at speed 1, the first
        // is held at its end until the second arrives.
        bool playing = false;
        for (const auto& state : anim->states()) {
            if (!state->enabled()) continue;
            const float movement = state->speed() * delta;
            state->SetTime(state->time() + movement);
            // The sign of the step picks the end to test. At time 0.05 a step of -0.1 gives -0.05,
            // which is set back to 0 and counts as done.
            if (movement < 0.0f) {
                if (state->time() > 0.0f)
                    playing = true;
                else
                    state->SetTime(0.0f);
            } else {
                if (state->time() < state->length())
                    playing = true;
                else
                    state->SetTime(state->length());
            }
        }
        anim->Sample();
        if (playing) return;
    } else {
        SetEnabled(false);
        return;
    }

    // Disabling and clearing mNotify come before the callbacks, because a callback may start a new
    // play that sets both again; doing it afterwards would stop that run.
    SetEnabled(false);
    if (!mNotify) return;
    mNotify = false;
    engine::Ref<UGUIActiveAnimation> self(this);
    NotifyFinished();
    // A callback may have destroyed this driver, so no member is read until the reference has been
    // checked.
    if (!self) return;
    // With a condition that matches Reverse, a forward run leaves the object on and a reverse run
    // switches it off.
    if (mDisableDirection != Direction::Toggle && mLastDirection == mDisableDirection)
        UGUITools::SetActive(&gameObject(), false);
}

void UGUIActiveAnimation::NotifyFinished() {
    // The static is shared by all drivers, so an end reported from inside another driver's
    // callbacks returns here without running its own.
    if (current) return;
    engine::Ref<UGUIActiveAnimation> self(this);
    current = self;
    UGUIEventDelegate::Execute(&onFinished);
    if (self && eventReceiver && !callWhenFinished.empty())
        UGUIMessage::Send(eventReceiver.get(), callWhenFinished);
    current = nullptr;
}

}  // namespace quell
