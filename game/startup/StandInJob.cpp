/*
 * The optional failure text decides the outcome: if it holds a value, even an empty string, the
 * job fails with it; without one the job succeeds.
 */
#include "game/startup/StandInJob.h"

#include "core/log/QLog.h"

namespace quell {

StandInJob::StandInJob(std::string name, std::string standsFor, std::optional<std::string> failure)
    : DependentJob(std::move(name)), standsFor_(std::move(standsFor)), failure_(std::move(failure)) {}

void StandInJob::ExecuteJob() {
    QLog::Log(LogTag::Job, name() + ": " + standsFor_);
    if (failure_)
        MarkJobFailed(*failure_);
    else
        MarkJobSuccess();
}

}  // namespace quell
