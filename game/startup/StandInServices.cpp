#include "game/startup/StandInServices.h"

#include <string>

#include "core/log/QLog.h"
#include "game/startup/StandInBindJob.h"
#include "game/startup/StandInJob.h"

namespace quell {

DependentJob::Ptr StandInServices::CreateSdkInitJob() {
    return std::make_shared<StandInJob>("SDKInitJob", "no channel SDK in this build");
}

DependentJob::Ptr StandInServices::CreateLogInitJob() {
    return std::make_shared<StandInJob>("LogInitJob", "no analytics SDK in this build");
}

DependentJob::Ptr StandInServices::CreateLoginJob() {
    return CreateLoginJob(1.5f);
}

DependentJob::Ptr StandInServices::CreateLoginJob(float) {
    return std::make_shared<StandInJob>("NetLoginJob", "no game server in this build", "OnLoginResult false");
}

bool StandInServices::IsNetWorkReachability() {
    QLog::Log(LogTag::Net, "Network reachability: NotReachable (no network layer in this build)");
    return false;
}

void StandInServices::Init3rdLogSDK() {
    QLog::Log(LogTag::SDK, "Init3rdLogSDK: no analytics SDK in this build");
}

void StandInServices::InitSdk() {
    QLog::Log(LogTag::SDK, "SDKMgr.Init: no channel SDK in this build");
}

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

void StandInServices::Dot(std::string_view eventName, std::string_view intKey, int intValue) {
    QLog::Log(LogTag::SDK, "Dot " + std::string(eventName) + " " + std::string(intKey) + "=" +
                               std::to_string(intValue) + " (no analytics in this build)");
}

}  // namespace quell
