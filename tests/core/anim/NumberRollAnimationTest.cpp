/*
 * Drives a number animation on a text label frame by frame and compares the label with the
 * expected values. Constructing a NumberRollAnimation shows the start value and starts it; the
 * fixture's frames then advance it until it reaches the end or is disposed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "core/anim/NumberRollAnimation.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "tests/core/framework_support/AppFixture.h"

namespace quell {
namespace {

class NumberRollAnimationTest : public testing::AppFixture {
protected:
    NumberRollAnimationTest() {
        label = scene().CreateObject("Score", nullptr, true)->AddComponent<engine::Text>();
    }

    // The label after each frame, until the animation stops or `limit` frames have run.
    std::vector<std::string> Shown(const NumberRollAnimation& roll, int limit = 100) {
        std::vector<std::string> shown;
        // The check comes before the frame, so the value written by the frame that stops the
        // animation is still recorded as the last one.
        for (int i = 0; i < limit && roll.running(); ++i) {
            Frames(1);
            shown.push_back(label->text());
        }
        return shown;
    }

    engine::Text* label = nullptr;
};

TEST_F(NumberRollAnimationTest, CountsUpOneStepAFrameAndStopsOnTheEnd) {
    NumberRollAnimation roll(label, 0, 100, 1.0f);
    EXPECT_EQ(label->text(), "0") << "the start shows at once";
    // Ten values for one second correspond to frames of 0.1 s, each adding 100 / 10 = 10.
    EXPECT_EQ(Shown(roll),
              (std::vector<std::string>{"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}));
    Frames(3);
    EXPECT_EQ(label->text(), "100");
}

TEST_F(NumberRollAnimationTest, CountsDownWithoutPassingTheEnd) {
    NumberRollAnimation roll(label, 50, 0, 0.35f);
    const std::vector<std::string> shown = Shown(roll);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "0");
    for (const std::string& value : shown) EXPECT_GE(std::stoi(value), 0);
    // 0.35 s is three and a half such frames, so a fourth is needed. At about 14 a frame it would
    // pass zero, and must be held at the end value.
    EXPECT_EQ(shown.size(), 4u);
}

TEST_F(NumberRollAnimationTest, EqualEndsStopOnTheFirstFrameAndNoDurationEndsAtOnce) {
    NumberRollAnimation same(label, 7, 7, 1.0f);
    EXPECT_EQ(Shown(same), (std::vector<std::string>{"7"}));

    NumberRollAnimation instant(label, 3, 900, 0.0f);
    EXPECT_FALSE(instant.running());
    EXPECT_EQ(label->text(), "900");
    NumberRollAnimation negative(label, 900, 3, -1.0f);
    EXPECT_EQ(negative.currentNumber(), 3);
}

TEST_F(NumberRollAnimationTest, DisposeStopsItAndIsHarmlessAfterwards) {
    NumberRollAnimation roll(label, 0, 100, 1.0f);
    Frames(2);
    roll.Dispose();
    roll.Dispose();
    Frames(3);
    EXPECT_EQ(label->text(), "20");

    // The span from INT_MIN to INT_MAX does not fit in an int, so the difference has to be
    // computed in a wider type.
    auto widest = std::make_unique<NumberRollAnimation>(label, INT_MIN, INT_MAX, 0.2f);
    Frames(2);
    EXPECT_EQ(label->text(), std::to_string(INT_MAX)) << "no overflow across the widest span";
    // Destroys the animation and runs one more frame, which must not call into it.
    widest.reset();
    Frames(1);
}

}  // namespace
}  // namespace quell
