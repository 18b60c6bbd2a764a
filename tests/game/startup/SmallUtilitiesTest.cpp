/*
 * Covers small helpers of the game: the turning of a pair, a linear interpolator, list membership,
 * the game clock and two motion components. The first three are plain calls and need no app. The
 * others run in frames and share a fixture that puts the game's time scale back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/app/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/board/DiceItem.h"
#include "game/board/SlotItem.h"
#include "game/startup/GDirection.h"
#include "game/startup/GameTimer.h"
#include "game/startup/GameTools.h"
#include "game/startup/LinearInterpolator.h"
#include "game/startup/Rotate.h"
#include "game/startup/RoundAction.h"
#include "tests/core/framework_support/AppFixture.h"

namespace quell {
namespace {

TEST(GDirection, TapsTurnThePairThroughTheFourDirections) {
    struct Case {
        GDirection from;
        GDirection to;
    };
    // The four directions form a closed cycle. Anything else falls back to left: the zero vector,
    // and also {2, 0}, which points right but is not the unit vector.
    const Case cases[] = {{GDirection::left, GDirection::up},
                          {GDirection::up, GDirection::right},
                          {GDirection::right, GDirection::down},
                          {GDirection::down, GDirection::left},
                          {{0, 0}, GDirection::left},
                          {{2, 0}, GDirection::left}};
    for (const Case& c : cases) {
        EXPECT_EQ(GDirection::SimpleRote(c.from), c.to) << c.from.x << "," << c.from.y;
    }
    EXPECT_EQ(GDirection::up, (GDirection{0, 1}));
    EXPECT_EQ(GDirection::RotateGDirections[0], GDirection::left);
}

TEST(LinearInterpolator, StopsExactlyOnItsDestination) {
    // Four units per second: 0.1 s gives 0.4. The next step would reach 1.6, so the value is set
    // to the destination itself, which is why it can be compared exactly.
    LinearInterpolator rising(4.0f);
    rising.SetDest(1.0f);
    EXPECT_TRUE(rising.IsRunning());
    rising.Advance(0.1f);
    EXPECT_FLOAT_EQ(rising.Cur(), 0.4f);
    rising.Advance(0.3f);  // 0.4 + 1.2 would overshoot
    EXPECT_EQ(rising.Cur(), 1.0f);
    EXPECT_FALSE(rising.IsRunning());
    // Advancing after the arrival changes nothing.
    rising.Advance(1.0f);
    EXPECT_EQ(rising.Cur(), 1.0f);

    // Only the size of the speed is kept; the direction comes from where the destination lies.
    // None is set here, so the value runs towards 0: 1 - 2 x 0.25 = 0.5.
    LinearInterpolator falling(-2.0f);
    EXPECT_EQ(falling.Speed(), 2.0f);
    falling.SetCur(1.0f);
    falling.Advance(0.25f);
    EXPECT_FLOAT_EQ(falling.Cur(), 0.5f);
    falling.Advance(0.25f);  // lands exactly on the destination
    EXPECT_EQ(falling.Cur(), 0.0f);
}

TEST(GameTools, MembershipIsByIdentity) {
    SlotItem a, b;
    // Gives both slots the same number, so that a comparison by content would wrongly find the
    // second one.
    b.number = a.number;
    std::vector<SlotItem*> slots{&a};
    EXPECT_TRUE(GameTools::IsContainsSlotItem(slots, &a));
    EXPECT_FALSE(GameTools::IsContainsSlotItem(slots, &b));
    DiceItem d;
    std::vector<DiceItem*> dice;
    EXPECT_FALSE(GameTools::IsContainsDiceItem(dice, &d));
    dice.push_back(&d);
    EXPECT_TRUE(GameTools::IsContainsDiceItem(dice, &d));
}

class GameMotion : public testing::AppFixture {
protected:
    // The scale is static, so a test that changes it would otherwise slow down the next one.
    ~GameMotion() override { GameTimer::SetTimeScale(1.0f); }

    // The scene takes the object over; the returned pointer is only borrowed.
    engine::GameObject* Add(const char* name) { return scene().AddRoot(engine::GameObject::Create(name)); }
};

TEST_F(GameMotion, TheGameScaleMultipliesTheFrameTime) {
    Frames(1);
    EXPECT_FLOAT_EQ(GameTimer::DeltaTime(), engine::Time::deltaTime());
    EXPECT_FLOAT_EQ(GameTimer::ScaledDeltaTime(), GameTimer::DeltaTime());
    // Takes effect at once: the scaled time is halved without another frame.
    GameTimer::SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(GameTimer::TimeScale(), 0.5f);
    EXPECT_FLOAT_EQ(GameTimer::ScaledDeltaTime(), 0.5f * engine::Time::deltaTime());
}

TEST_F(GameMotion, RotateSpinsAHundredDegreesASecond) {
    engine::GameObject* node = Add("Spinner");
    node->AddComponent<Rotate>();
    Frames(1);  // starts; the first update already turns
    // Taken after the first frame, which has already turned the node, so that the difference
    // covers just the next five: 100 x 5 x 0.1 = 50 degrees.
    const float first = node->GetComponent<Rotate>()->angle.y;
    Frames(5);
    EXPECT_NEAR(node->GetComponent<Rotate>()->angle.y - first, 100.0f * 5 * kFrame, 1e-3);
}

TEST_F(GameMotion, RoundActionCirclesItsPointClockwiseFromAbove) {
    engine::GameObject* centre = Add("Centre");
    engine::GameObject* node = Add("Orbiter");
    node->transform().SetPosition({0.0f, 0.0f, 2.0f});  // 2 away from the centre at the origin
    auto* orbit = node->AddComponent<RoundAction>();
    orbit->aroundPoint = &centre->transform();
    orbit->angularSpeed = 900.0f;  // a quarter turn per 0.1 s frame
    Frames(1);
    // The radius is not set by the test; the component takes it from the node's distance to the
    // point when it starts.
    EXPECT_FLOAT_EQ(orbit->aroundRadius, 2.0f);
    EXPECT_NEAR(orbit->angled, 90.0f, 1e-3);
    // The positions fit x = 2 sin(angle) and y = 2 cos(angle): 90 degrees gives (2, 0) and 180
    // degrees gives (0, -2).
    glm::vec3 p = node->transform().position();
    EXPECT_NEAR(p.x, 2.0f, 1e-4);
    EXPECT_NEAR(p.y, 0.0f, 1e-4);
    Frames(1);
    p = node->transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-4);
    EXPECT_NEAR(p.y, -2.0f, 1e-4);
}

TEST_F(GameMotion, RoundActionWithoutAPointStaysPut) {
    engine::GameObject* node = Add("Orbiter");
    node->transform().SetPosition({1.0f, 2.0f, 3.0f});
    // The point stays null, and the component has to leave the position alone even though it has a
    // speed.
    node->AddComponent<RoundAction>()->angularSpeed = 90.0f;
    Frames(3);
    EXPECT_EQ(node->transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

}  // namespace
}  // namespace quell
