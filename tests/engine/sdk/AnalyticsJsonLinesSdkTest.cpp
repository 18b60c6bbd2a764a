/*
 * Checks an analytics backend that appends its calls as JSON lines to a file in a given folder.
 * Tests call the SDK, then read the file back through Lines while the SDK object may still be
 * alive, so a line has to be written out by the time its call returns. Instances differ by service
 * name but share the file when they share the folder. Each test gets its own temporary folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sdk/AnalyticsJsonLinesSdk.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class AnalyticsJsonLinesSdkTest : public ::testing::Test {
protected:
    // Reads the file afresh on each call. A missing file gives an empty list, and a line that is
    // not valid JSON makes parse throw, which fails the test.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder / AnalyticsJsonLinesSdk::kFileName);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    quell::testing::TempFolder temp;
    // Initialised from temp, so it must stay declared after it.
    std::filesystem::path folder = temp.path();
};

TEST_F(AnalyticsJsonLinesSdkTest, EveryCallOfEveryServiceBecomesOneLineOfTheSharedFile) {
    AnalyticsJsonLinesSdk metrics(folder, "metrics");
    AnalyticsJsonLinesSdk crash(folder, "crash");
    metrics.LogEvent("spinwheel", {{"GroupId", std::int64_t{2}}, {"time", std::string("3/5/2024")}});
    crash.RecordException("std::runtime_error: disk full");
    metrics.SetUserId("u-7");

    const std::vector<nlohmann::json> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    // Comparing parsed values ignores key order and spacing, but an extra or missing key still
    // fails.
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"service":"metrics","call":"event","name":"spinwheel",
                                                  "params":{"GroupId":2,"time":"3/5/2024"}})"));
    EXPECT_EQ(lines[1]["service"], "crash");
    EXPECT_EQ(lines[1]["description"], "std::runtime_error: disk full");
    EXPECT_EQ(lines[2]["call"], "user_id");
    EXPECT_EQ(lines[2]["id"], "u-7");
}

TEST_F(AnalyticsJsonLinesSdkTest, AnEventWithoutParametersStillWritesAnObject) {
    AnalyticsJsonLinesSdk tracking(folder, "tracking");
    tracking.LogEvent("first_open", {});
    ASSERT_EQ(Lines().size(), 1u);
    // Checked apart from empty(), because a JSON null also counts as empty.
    EXPECT_TRUE(Lines()[0]["params"].is_object());
    EXPECT_TRUE(Lines()[0]["params"].empty());
}

TEST_F(AnalyticsJsonLinesSdkTest, TheDependencyCheckAnswersAvailableAtOnce) {
    AnalyticsJsonLinesSdk metrics(folder, "metrics");
    std::vector<AnalyticsDependencyStatus> answers;
    metrics.CheckDependencies([&](AnalyticsDependencyStatus status) { answers.push_back(status); });
    // The answer is read right after the call, so the callback must have run exactly once before
    // CheckDependencies returned.
    EXPECT_EQ(answers, std::vector<AnalyticsDependencyStatus>{AnalyticsDependencyStatus::Available});
}

TEST_F(AnalyticsJsonLinesSdkTest, TheDistinctIdIsKeptAcrossRuns) {
    const std::string first = AnalyticsJsonLinesSdk(folder, "tracking").DistinctId();
    EXPECT_EQ(first.size(), 32u);
    // The first instance is already destroyed, so the new one cannot take the id from its members.
    EXPECT_EQ(AnalyticsJsonLinesSdk(folder, "tracking").DistinctId(), first);
}

TEST_F(AnalyticsJsonLinesSdkTest, AFolderThatCannotBeWrittenDropsTheLineAndGoesOn) {
    // A regular file cannot hold entries, so no path below it can be created.
    std::ofstream(folder / "blocker") << "a file where a folder should be";
    AnalyticsJsonLinesSdk metrics(folder / "blocker", "metrics");
    metrics.LogEvent("spinwheel", {});
    // The second call shows that the object stays usable after the first write failed.
    metrics.LogEvent("spinwheel", {});
    EXPECT_FALSE(std::filesystem::exists(folder / "blocker" / AnalyticsJsonLinesSdk::kFileName));
}

}  // namespace
}  // namespace engine
