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
    std::string error;
    ASSERT_TRUE(param.FromJson(valid, &error)) << error;
    EXPECT_FLOAT_EQ(param.ScoreFlyParam.Duration, 0.6f);
    EXPECT_FLOAT_EQ(param.GemFlyParam.Duration, 0.8f);
    EXPECT_EQ(param.GemFlyParam.AnimationCurve.length(), 3);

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
        MachineParam kept = param;
        error.clear();
        EXPECT_FALSE(kept.FromJson(nlohmann::json::parse(text), &error));
        EXPECT_FALSE(error.empty());
        EXPECT_FLOAT_EQ(kept.ScoreFlyParam.Duration, 0.6f);  // a failed read changes nothing
    }
}

}  // namespace
}  // namespace quell
