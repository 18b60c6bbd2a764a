#pragma once

#include <memory>
#include <string_view>

#include "core/procedure/IBindingServices.h"
#include "core/procedure/IStartupServices.h"
#include "engine/object/Object.h"

namespace quell {

// What start-up and account linking run on: the channel SDK bridge, the analytics start-up, the
// game server's login, bind and upload jobs and the network manager's reachability.
class NetworkServices : public engine::Object, public IStartupServices, public IBindingServices {
public:
    NetworkServices() : engine::Object("NetworkServices") {}

    DependentJob::Ptr CreateSdkInitJob() override;
    DependentJob::Ptr CreateLogInitJob() override;
    DependentJob::Ptr CreateLoginJob() override;
    DependentJob::Ptr CreateLoginJob(float waitSeconds) override;
    bool IsNetWorkReachability() override;
    void Init3rdLogSDK() override;
    void InitSdk() override;

    std::shared_ptr<BindJob> CreateBindJob() override;
    DependentJob::Ptr CreateUploadJob() override;
    void ResumeServerData() override;
    void ClearFacebookId() override;
    void Dot(std::string_view eventName, std::string_view intKey, int intValue) override;
};

}  // namespace quell
