/*
 * Checks how closing and reopening a page work together with its enter and exit animations. Tests
 * open pages through the PageScene fixture, step time with Frames and read the animator state by
 * name with InState. With frames of 0.1 s, the template's 0.4 s enter takes four frames and its
 * 0.3 s exit three.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "tests/ui/pages/PageTestScene.h"
#include "ui/pages/UIPageAnimation.h"

namespace quell::testing {
namespace {

class PageAnimation : public PageScene {
protected:
    bool InState(UIPage* page, const char* state) {
        auto* animator = page->gameObject()->GetComponent<engine::Animator>();
        return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
};

TEST_F(PageAnimation, ShowingPlaysInAndHidingPlaysOutBeforeTheObjectGoes) {
    TestPage* page = Open("Animated");
    ASSERT_TRUE(page);
    Frames(1);
    EXPECT_TRUE(InState(page, "In"));

    pages().ClosePage("Animated");
    EXPECT_FALSE(page->isShow);
    Frames(1);
    EXPECT_TRUE(InState(page, "Out"));
    EXPECT_TRUE(page->gameObject()->activeSelf()) << "still playing its exit";
    // One frame of the 0.3 s exit has passed; four more bring it to 0.5 s, past the end.
    Frames(4);
    EXPECT_FALSE(page->gameObject()->activeSelf());
}

TEST_F(PageAnimation, APageOpenedAgainDuringItsExitStays) {
    TestPage* page = Open("Animated");
    Frames(1);
    pages().ClosePage("Animated");
    Frames(1);
    Open("Animated");
    // Six frames outlast the 0.3 s exit, so a hide left pending by ClosePage would show up here.
    Frames(6);
    EXPECT_TRUE(page->isShow);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    EXPECT_TRUE(InState(page, "In"));
}

TEST_F(PageAnimation, ACompletionRunsOnceAfterTheAnimationTime) {
    TestPage* page = Open("Animated");
    auto* animation = page->gameObject()->GetComponent<UIPageAnimation>();
    int done = 0;
    EXPECT_NE(animation->PlayEnterAnimation([&] { ++done; }), 0u);
    // 0.3 s is short of the 0.4 s enter time; the next three frames reach 0.6 s.
    Frames(3);
    EXPECT_EQ(done, 0);
    Frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(animation->PlayExitAnimation(), 0u) << "nothing scheduled without a completion";
}

TEST_F(PageAnimation, APageWithoutAnimationHidesAtOnce) {
    TestPage* page = Open("A");
    pages().ClosePage("A");
    EXPECT_FALSE(page->gameObject()->activeSelf());
}

}  // namespace
}  // namespace quell::testing
