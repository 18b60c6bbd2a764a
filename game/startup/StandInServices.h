#pragma once

#include <memory>
#include <string_view>

#include "core/procedure/IBindingServices.h"
#include "core/procedure/IStartupServices.h"
#include "engine/object/Object.h"

namespace quell {

// The SDK, network and account services until the real ones are built: their jobs run one frame
// and log what they stand for, the network is never reachable, and account calls only log. The
// analytics are real: the logging job starts the installed analytics SDKs, and events go to the
// analytics manager.
class StandInServices : public engine::Object, public IStartupServices, public IBindingServices {
public:
    StandInServices() : engine::Object("StandInServices") {}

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
