/*
 * Supplies the jobs and service calls that start-up and account binding ask for. Each Create call
 * builds a new job: the SDK job succeeds, while the login, upload and bind jobs fail, so callers
 * go down their failure path. The remaining calls log a line or go on to the analytics managers.
 */
#include "game/startup/StandInServices.h"

#include <string>

#include "core/log/QLog.h"
#include "game/startup/StandInBindJob.h"
#include "game/startup/StandInJob.h"
#include "services/analytics/AnalyticsLogManager.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"
#include "services/analytics/LogInitJob.h"

namespace quell {

DependentJob::Ptr StandInServices::CreateSdkInitJob() {
    return std::make_shared<StandInJob>("SDKInitJob", "no channel SDK in this build");
}

DependentJob::Ptr StandInServices::CreateLogInitJob() {
    return std::make_shared<LogInitJob>();
}

// Same job as the overload below, which ignores the wait time: the job ends in its execution frame
// whatever number is passed.
DependentJob::Ptr StandInServices::CreateLoginJob() {
    return CreateLoginJob(1.5f);
}

DependentJob::Ptr StandInServices::CreateLoginJob(float) {
    return std::make_shared<StandInJob>("NetLoginJob", "no game server in this build", "OnLoginResult false");
}

// Callers get false on every call, and each call adds a log line.
bool StandInServices::IsNetWorkReachability() {
    QLog::Log(LogTag::Net, "Network reachability: NotReachable (no network layer in this build)");
    return false;
}

void StandInServices::Init3rdLogSDK() {
    AnalyticsLogManager::Current().Init3rdLogSDK();
}

void StandInServices::InitSdk() {
    QLog::Log(LogTag::SDK, "SDKMgr.Init: no channel SDK in this build");
}

// Typed as BindJob, not DependentJob, because the binding interface asks for that type.
std::shared_ptr<BindJob> StandInServices::CreateBindJob() {
    return std::make_shared<StandInBindJob>("NetBindJob");
}

DependentJob::Ptr StandInServices::CreateUploadJob() {
    return std::make_shared<StandInJob>("NetUploadJob", "no game server in this build",
                                        "onUploadResult false");
}

void StandInServices::ResumeServerData() {
    QLog::Log(LogTag::Net, "ResumeServerData: no server copy in this build");
}

void StandInServices::ClearFacebookId() {
    QLog::Log(LogTag::Net, "FacebookId cleared: no account in this build");
}

// Sends an event with a single integer parameter. The parameter object is handed over by move, so
// it has to be filled before the call and not used after it.
void StandInServices::Dot(std::string_view eventName, std::string_view intKey, int intValue) {
    auto param = DotFactory::GetParam();
    param->SetInt(intKey, intValue);
    DotManager::Dot(eventName, std::move(param));
}

}  // namespace quell
