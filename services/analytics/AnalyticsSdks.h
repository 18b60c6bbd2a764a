#pragma once

#include <filesystem>
#include <memory>

#include "engine/sdk/AnalyticsCrashReports.h"
#include "engine/sdk/AnalyticsSdk.h"

namespace quell {

// The analytics SDKs the game talks to, one per service; any may be missing, and that service
// then stays silent.
struct AnalyticsSdks {
    std::unique_ptr<engine::IAnalyticsSdk> metrics;         // app analytics
    std::unique_ptr<engine::ICrashReportSdk> crashReports;  // ready together with the metrics
    std::unique_ptr<engine::IAnalyticsSdk> tracking;        // user analytics and properties
    std::unique_ptr<engine::IAnalyticsSdk> attribution;     // install attribution, text values
    std::unique_ptr<engine::IAnalyticsSdk> social;          // the social network's events

    // The desktop stand-ins, all appending to "<folder>/analytics.jsonl".
    static AnalyticsSdks Desktop(const std::filesystem::path& folder);
};

}  // namespace quell
