/*
 * Runs the analytics start as a job that ends on the launcher's report or on the time-out. Both
 * callbacks hold the job weakly, so they do nothing once it is gone.
 */
#include "services/analytics/LogInitJob.h"

#include <memory>

#include "core/async/AsyncProcessorManager.h"
#include "services/analytics/AnalyticsLogManager.h"

namespace quell {

LogInitJob::LogInitJob() : DependentJob("LogInitJob") {}

LogInitJob::LogInitJob(std::vector<Ptr> dependencies) : DependentJob("LogInitJob", std::move(dependencies)) {}

void LogInitJob::ExecuteJob() {
    DependentJob::ExecuteJob();
    std::weak_ptr<DependentJob> self = weak_from_this();
    timer = AsyncProcessorManager::AddTimeProcessor(kTimeoutSeconds, [self] {
        if (auto job = self.lock()) {
            // The timer has fired, so its id is cleared before CleanJob could try to remove it.
            static_cast<LogInitJob&>(*job).timer = 0;
            job->MarkJobFailed(kTimeoutReason);
        }
    });
    AnalyticsLogManager& analytics = AnalyticsLogManager::Current();
    // Subscribed before the SDKs start, since a result raised during Init3rdLogSDK would otherwise
    // be missed.
    launcherSubscription_ = analytics.OnMetricsLauncher.Subscribe([self](const bool& succeeded) {
        if (auto job = self.lock()) static_cast<LogInitJob&>(*job).OnMetricsLauncher(succeeded);
    });
    analytics.Init3rdLogSDK();
}

void LogInitJob::OnMetricsLauncher(bool succeeded) {
    // One report settles the job; later ones no longer reach it.
    launcherSubscription_.Dispose();
    if (succeeded) {
        MarkJobSuccess();
    } else {
        MarkJobFailed(kTimeoutReason);
    }
}

void LogInitJob::CleanJob() {
    DependentJob::CleanJob();
    launcherSubscription_.Dispose();
    if (timer != 0) {
        AsyncProcessorManager::RemoveProcessor(timer);
        timer = 0;
    }
}

}  // namespace quell
