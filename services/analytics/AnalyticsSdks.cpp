/*
 * Builds the desktop set of services, giving each its own JSON lines SDK object over the same
 * folder, told apart by a short name, so that none of the five stays silent.
 */
#include "services/analytics/AnalyticsSdks.h"

#include "engine/sdk/AnalyticsJsonLinesSdk.h"

namespace quell {

AnalyticsSdks AnalyticsSdks::Desktop(const std::filesystem::path& folder) {
    AnalyticsSdks sdks;
    sdks.metrics = std::make_unique<engine::AnalyticsJsonLinesSdk>(folder, "metrics");
    sdks.crashReports = std::make_unique<engine::AnalyticsJsonLinesSdk>(folder, "crash");
    sdks.tracking = std::make_unique<engine::AnalyticsJsonLinesSdk>(folder, "tracking");
    sdks.attribution = std::make_unique<engine::AnalyticsJsonLinesSdk>(folder, "attribution");
    sdks.social = std::make_unique<engine::AnalyticsJsonLinesSdk>(folder, "social");
    return sdks;
}

}  // namespace quell
