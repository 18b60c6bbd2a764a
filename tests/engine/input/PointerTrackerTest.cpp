/*
 * Plays touch and mouse events into a PointerTracker by hand and checks what touches() and the
 * mouse queries report for them. BeginFrame opens each simulated frame: it drops touches that have
 * ended, clears the per-frame flags and lets a held-back press through. Moving an event across a
 * BeginFrame therefore changes the expected result. Every test builds its own tracker, so no state
 * passes between them.
 */
#include <gtest/gtest.h>

#include "engine/input/PointerTracker.h"

namespace engine {
namespace {

// Null means the finger has no entry. The result points into the tracker's own list, so it is
// looked up afresh after a BeginFrame.
const Touch* FindTouch(const PointerTracker& t, int id) {
    for (const Touch& touch : t.touches())
        if (touch.fingerId == id) return &touch;
    return nullptr;
}

TEST(PointerTracker, FingerDownAndUpInOneFrameReportsBothThenGoes) {
    PointerTracker t;
    t.BeginFrame();
    t.FingerDown(0, {10, 20});
    t.FingerUp(0, {12, 20});
    ASSERT_EQ(t.touches().size(), 1u);
    const Touch& touch = t.touches()[0];
    EXPECT_TRUE(touch.pressedThisFrame);
    EXPECT_TRUE(touch.releasedThisFrame);
    EXPECT_EQ(touch.phase, TouchPhase::Ended);
    EXPECT_EQ(touch.position, glm::vec2(12, 20));

    t.BeginFrame();
    EXPECT_TRUE(t.touches().empty());
}

TEST(PointerTracker, PhasesAndDeltaFollowTheFrames) {
    PointerTracker t;
    t.BeginFrame();
    t.FingerDown(3, {100, 100});
    t.FingerMove(3, {105, 100});  // moving in the frame it began keeps it Began, with no delta
    EXPECT_EQ(FindTouch(t, 3)->phase, TouchPhase::Began);
    EXPECT_EQ(FindTouch(t, 3)->deltaPosition, glm::vec2(0, 0));

    t.BeginFrame();
    EXPECT_EQ(FindTouch(t, 3)->phase, TouchPhase::Stationary);
    t.FingerMove(3, {110, 90});
    t.FingerMove(3, {120, 80});
    EXPECT_EQ(FindTouch(t, 3)->phase, TouchPhase::Moved);
    // Delta covers the whole frame, not the last move: the finger stood at (105, 100) when the
    // frame began, so reaching (120, 80) by way of (110, 90) gives (15, -20).
    EXPECT_EQ(FindTouch(t, 3)->deltaPosition, glm::vec2(15, -20));

    t.BeginFrame();
    t.FingerCancel(3);
    EXPECT_EQ(FindTouch(t, 3)->phase, TouchPhase::Canceled);
    EXPECT_TRUE(FindTouch(t, 3)->releasedThisFrame);
}

TEST(PointerTracker, ASecondPressAfterAReleaseInTheSameFrameWaitsForTheNextFrame) {
    PointerTracker t;
    t.BeginFrame();
    t.FingerDown(0, {1, 1});
    t.FingerUp(0, {1, 1});
    t.FingerDown(0, {50, 50});
    // This move belongs to the waiting press. The visible touch stays at (1, 1), and the new one
    // begins next frame at (60, 50), not at (50, 50).
    t.FingerMove(0, {60, 50});
    EXPECT_EQ(FindTouch(t, 0)->position, glm::vec2(1, 1));

    t.BeginFrame();
    const Touch* again = FindTouch(t, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->pressedThisFrame);
    EXPECT_FALSE(again->releasedThisFrame);
    EXPECT_EQ(again->position, glm::vec2(60, 50));

    // Mouse buttons hold back a second press the same way: this frame shows one full click, and
    // the next starts with the button down.
    t.MouseDown(MouseButton::Left);
    t.MouseUp(MouseButton::Left);
    t.MouseDown(MouseButton::Left);
    EXPECT_TRUE(t.MouseDownThisFrame(MouseButton::Left));
    EXPECT_TRUE(t.MouseUpThisFrame(MouseButton::Left));
    EXPECT_FALSE(t.MouseHeld(MouseButton::Left));
    t.BeginFrame();
    EXPECT_TRUE(t.MouseDownThisFrame(MouseButton::Left));
    EXPECT_FALSE(t.MouseUpThisFrame(MouseButton::Left));
    EXPECT_TRUE(t.MouseHeld(MouseButton::Left));
}

TEST(PointerTracker, WithoutMultiTouchOnlyTheFirstFingerCounts) {
    PointerTracker t;
    t.SetMultiTouchEnabled(false);
    t.BeginFrame();
    t.FingerDown(0, {1, 1});
    t.FingerDown(1, {2, 2});
    EXPECT_EQ(t.touches().size(), 1u);

    t.BeginFrame();
    t.FingerUp(0, {1, 1});
    t.FingerMove(1, {3, 3});  // still ignored: it went down while another finger was down
    t.BeginFrame();
    EXPECT_TRUE(t.touches().empty());
    t.FingerUp(1, {3, 3});
    t.FingerDown(1, {4, 4});  // a fresh press of that finger counts
    EXPECT_EQ(t.touches().size(), 1u);
}

TEST(PointerTracker, SwitchingMultiTouchOffCancelsAllButTheFirstFinger) {
    PointerTracker t;
    t.BeginFrame();
    t.FingerDown(0, {1, 1});
    t.FingerDown(1, {2, 2});
    t.BeginFrame();
    // The cancel shows in the frame of the call, and the entry stays listed until the next
    // BeginFrame.
    t.SetMultiTouchEnabled(false);
    EXPECT_EQ(FindTouch(t, 0)->phase, TouchPhase::Stationary);
    EXPECT_EQ(FindTouch(t, 1)->phase, TouchPhase::Canceled);
    t.BeginFrame();
    t.FingerMove(1, {5, 5});
    EXPECT_EQ(t.touches().size(), 1u);
}

}  // namespace
}  // namespace engine
