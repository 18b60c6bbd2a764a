/*
 * Checks that reading the machine parameters from JSON fills both flight settings, or fails with a
 * message and leaves the object as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/machine/MachineParam.h"

namespace quell {
namespace {

TEST(MachineParamTest, ReadsBothFlightsOrNothing) {
    const auto valid = nlohmann::json::parse(R"({
        "ScoreFlyParam": { "AnimationCurve": [[0, 0], [1, 1]], "Duration": 0.6 },
        "GemFlyParam": { "AnimationCurve": [[0, 0], [0.5, 0.4, 1.6, 1.6], [1, 1]], "Duration": 0.8 } })");
    MachineParam param;
    engine::Status read = param.FromJson(valid);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_FLOAT_EQ(param.ScoreFlyParam.Duration, 0.6f);
    EXPECT_FLOAT_EQ(param.GemFlyParam.Duration, 0.8f);
    // The length counts curve keys, not numbers: the middle key has four values but is still one
    // of three.
    EXPECT_EQ(param.GemFlyParam.AnimationCurve.length(), 3);

    // In order: not an object, the second flight missing, a duration missing, and a curve that is
    // a string.
    const char* broken[] = {
        R"([])",
        R"({ "ScoreFlyParam": { "AnimationCurve": [[0, 0], [1, 1]], "Duration": 0.5 } })",
        R"({ "ScoreFlyParam": { "AnimationCurve": [[0, 0], [1, 1]] },
             "GemFlyParam": { "AnimationCurve": [[0, 0], [1, 1]], "Duration": 0.5 } })",
        R"({ "ScoreFlyParam": { "AnimationCurve": "fast", "Duration": 0.5 },
             "GemFlyParam": { "AnimationCurve": [[0, 0], [1, 1]], "Duration": 0.5 } })",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        // Each case starts from the good values. The second text holds a complete score flight of
        // 0.5, so storing it before noticing the missing gem flight would show up against 0.6.
        MachineParam kept = param;
        engine::Status failed = kept.FromJson(nlohmann::json::parse(text));
        ASSERT_FALSE(failed);
        EXPECT_FALSE(failed.error().message.empty());
        EXPECT_FLOAT_EQ(kept.ScoreFlyParam.Duration, 0.6f);  // a failed read changes nothing
    }
}

}  // namespace
}  // namespace quell
