/*
 * Puts the network, login, analytics and platform services behind plain functions, so that callers
 * need none of their headers. The Create functions return a new job on each call and leave running
 * it to the caller; the others pass straight through to the managers' current instances, which
 * must be ready by then.
 */
#include "services/network/NetworkServices.h"

#include "services/analytics/AnalyticsLogManager.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"
#include "services/analytics/LogInitJob.h"
#include "services/network/LoginManager.h"
#include "services/network/NetworkManager.h"
#include "services/network/jobs/NetJobs.h"
#include "services/platform/SDKMgr.h"

namespace quell {

DependentJob::Ptr NetworkServices::CreateSdkInitJob() {
    return std::make_shared<SDKInitJob>();
}

DependentJob::Ptr NetworkServices::CreateLogInitJob() {
    return std::make_shared<LogInitJob>();
}

DependentJob::Ptr NetworkServices::CreateLoginJob() {
    return std::make_shared<NetLoginJob>();
}

DependentJob::Ptr NetworkServices::CreateLoginJob(float waitSeconds) {
    return std::make_shared<NetLoginJob>(waitSeconds);
}

bool NetworkServices::IsNetWorkReachability() {
    return NetworkManager::Instance().IsNetWorkReachability();
}

void NetworkServices::Init3rdLogSDK() {
    AnalyticsLogManager::Current().Init3rdLogSDK();
}

void NetworkServices::InitSdk() {
    SDKMgr::Instance().Init();
}

std::shared_ptr<BindJob> NetworkServices::CreateBindJob() {
    return std::make_shared<NetBindJob>();
}

DependentJob::Ptr NetworkServices::CreateUploadJob() {
    return std::make_shared<NetUploadJob>();
}

void NetworkServices::ResumeServerData() {
    LoginManager::Instance().ResumeServerData();
}

void NetworkServices::ClearFacebookId() {
    // The setter also writes the empty id to the history save, so the account stays unlinked after
    // a restart and IsFacebookLinked, which wants 3 characters, answers false.
    NetworkManager::Instance().SetFacebookId("");
}

void NetworkServices::Dot(std::string_view eventName, std::string_view intKey, int intValue) {
    auto param = DotFactory::GetParam();
    param->SetInt(intKey, intValue);
    // Ownership of the parameters passes on here, so `param` must not be used afterwards.
    DotManager::Dot(eventName, std::move(param));
}

}  // namespace quell
