/*
 * Spins the lucky wheel frame by frame and checks its speed, resting angle, ticks and finish
 * callback. A spin goes from StartRoll through speeding up to StopRoll, then slows down until the
 * state returns to None and the callback runs; Clear cuts this short. Angles fall as the wheel
 * turns, so it goes clockwise.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/audio/AudioConst.h"
#include "engine/scene/Transform.h"
#include "tests/ui/wheel/SoundScene.h"
#include "ui/wheel/UIDailyLuckyRoll.h"

namespace quell {
namespace {

// The wheel's angle about z, 0 to 360.
float Angle(const engine::Transform& t) {
    const glm::quat q = t.rotation();
    // A turn by an angle about z has z = sin and w = cos of half that angle. A rest at -135
    // degrees gives -67.5, doubled to -135, which is then lifted to 225.
    float degrees = std::fmod(glm::degrees(2.0f * std::atan2(q.z, q.w)), 360.0f);
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

class LuckyWheelTest : public testing::SoundScene {
protected:
    // The effect has to be named here so that its clip exists when the wheel asks for it; Ticks
    // counts the plays of that clip.
    LuckyWheelTest() : SoundScene({"spin_wheel"}) {
        wheel = Node("Wheel", {540, 960}, {800, 800})->AddComponent<UIDailyLuckyRoll>();
    }
    int Ticks() const { return Played("sound_spin_wheel"); }

    UIDailyLuckyRoll* wheel = nullptr;
};

TEST_F(LuckyWheelTest, SpeedsUpByOneAFrameAndMayStopAtTopSpeed) {
    wheel->StartRoll(3, 8);
    EXPECT_FALSE(wheel->CanStop());
    Run(99);
    EXPECT_FLOAT_EQ(wheel->speed, 99.0f);
    EXPECT_FALSE(wheel->CanStop());
    Run(1);
    EXPECT_TRUE(wheel->CanStop());
    Run(10);
    EXPECT_FLOAT_EQ(wheel->speed, wheel->MaxSpeed) << "it stays at the top speed";
    // While spinning, the angle is kept within one turn below zero, so it does not grow with the
    // length of the spin.
    EXPECT_LT(wheel->tempAngle, 0.0f);
    EXPECT_GE(wheel->tempAngle, -360.0f);
}

TEST_F(LuckyWheelTest, StopsOnTheChosenSegmentAfterAnotherFullTurnAndCallsBackOnce) {
    wheel->StartRoll(3, 8);
    Run(120);
    int finished = 0;
    const float stopAt = wheel->tempAngle;
    wheel->StopRoll([&] { ++finished; });
    int frames = 0;
    // The frame limit ends the loop if the wheel never comes to rest; the check on the callback
    // count then fails.
    while (wheel->rollState != UIDailyLuckyRoll::ERollState::None && frames < 2000) {
        Run(1);
        ++frames;
    }
    ASSERT_EQ(finished, 1);
    // Each of 8 segments spans 45 degrees, so segment 3 is at -3 * 45 = -135, read here as 225.
    EXPECT_NEAR(Angle(wheel->transform()), 225.0f, 1.0f) << "segment 3 of 8 rests at -135 degrees";
    EXPECT_GE(stopAt - wheel->tempAngle, 360.0f) << "at least one more full turn, clockwise";
    Run(30);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(Angle(wheel->transform()), 225.0f, 1.0f) << "and it stays there";
}

TEST_F(LuckyWheelTest, TicksAboutEveryThreeTenthsWhileSpinningButNotWhileSlowing) {
    wheel->StartRoll(0, 6);
    // Nineteen frames gather 0.297 s, too little for a tick, and twenty gather 0.3125 s. In 192
    // frames that fits nine times.
    Run(64 * 3);  // three seconds
    // A tick when more than 0.3 s have gathered: every 20 frames of 1/64 s.
    EXPECT_EQ(Ticks(), 9);
    wheel->StopRoll(nullptr);
    const int before = Ticks();
    Run(64 * 3);
    EXPECT_EQ(Ticks(), before);
}

TEST_F(LuckyWheelTest, ClearStopsAtOnceWithoutTheCallback) {
    wheel->StartRoll(2, 8);
    Run(120);
    bool finished = false;
    wheel->StopRoll([&] { finished = true; });
    // Clear has to come while the wheel is still slowing, when the callback is pending.
    Run(5);
    wheel->Clear();
    Run(600);
    EXPECT_FALSE(finished);
    EXPECT_EQ(wheel->rollState, UIDailyLuckyRoll::ERollState::None);
    EXPECT_EQ(wheel->transform().localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_FLOAT_EQ(wheel->speed, 0.0f);
}

// With a count of 0 there is no segment angle to divide out, so the wheel stays idle and the angle
// helper returns 0.
TEST_F(LuckyWheelTest, AWheelWithoutSegmentsRefusesToSpin) {
    wheel->StartRoll(0, 0);
    EXPECT_EQ(wheel->rollState, UIDailyLuckyRoll::ERollState::None);
    EXPECT_FLOAT_EQ(UIDailyLuckyRoll::GetAngleZByIndex(3, 8), -135.0f);
    EXPECT_FLOAT_EQ(UIDailyLuckyRoll::GetAngleZByIndex(1, 0), 0.0f);
}

}  // namespace
}  // namespace quell
