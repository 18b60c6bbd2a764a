#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/events/Subscription.h"
#include "core/jobs/DependentJob.h"

namespace quell {

// The start-up job that starts the analytics SDKs and waits, one second at most, for the metrics
// SDK to report readiness. A late readiness still flushes; only the job has given up by then.
class LogInitJob : public DependentJob {
public:
    static constexpr float kTimeoutSeconds = 1.0f;
    static constexpr std::string_view kTimeoutReason = "LogInitJob timeout";

    LogInitJob();
    explicit LogInitJob(std::vector<Ptr> dependencies);

    // The id of the time-out timer; 0 when none is pending.
    std::uint32_t timer = 0;

protected:
    void ExecuteJob() override;
    void CleanJob() override;

private:
    void OnMetricsLauncher(bool succeeded);

    Subscription launcherSubscription_;
};

}  // namespace quell
