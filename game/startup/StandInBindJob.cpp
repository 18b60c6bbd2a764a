/*
 * Logs the reason and fails at once, without waiting for any reply.
 */
#include "game/startup/StandInBindJob.h"

#include "core/log/QLog.h"

namespace quell {

void StandInBindJob::ExecuteJob() {
    QLog::Log(LogTag::Job, name() + ": no social login in this build");
    MarkJobFailed("OnBindResult false");
}

}  // namespace quell
