/*
 * Fires the trigger on each live animator and times the completion by enterTime or exitTime, not
 * by the animators' own progress. An exit clip longer than exitTime is therefore cut short when
 * the completion hides the page.
 */
#include "ui/pages/UIPageAnimation.h"

#include "core/async/AsyncProcessorManager.h"
#include "engine/anim/Animator.h"

namespace quell {

void UIPageAnimation::EnableAnimators() {
    for (const auto& animator : animators)
        if (engine::Animator* a = animator.get()) a->SetEnabled(true);
}

void UIPageAnimation::DisableAnimators() {
    for (const auto& animator : animators)
        if (engine::Animator* a = animator.get()) a->SetEnabled(false);
}

std::uint32_t UIPageAnimation::PlayEnterAnimation(std::function<void()> callback) {
    return Play("In", enterTime, std::move(callback));
}

std::uint32_t UIPageAnimation::PlayExitAnimation(std::function<void()> callback) {
    return Play("Out", exitTime, std::move(callback));
}

std::uint32_t UIPageAnimation::Play(const char* trigger, float seconds, std::function<void()> callback) {
    for (const auto& animator : animators)
        if (engine::Animator* a = animator.get()) a->SetTrigger(trigger);
    // Without a completion no timer starts; UIPage reads 0 as nothing to cancel.
    if (!callback) return 0;
    return AsyncProcessorManager::AddTimeProcessor(seconds, std::move(callback));
}

}  // namespace quell
