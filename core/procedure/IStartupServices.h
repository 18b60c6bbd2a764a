#pragma once

#include "core/jobs/DependentJob.h"

namespace quell {

// The services that start-up initialises and logs in to. The jobs are new and not yet started;
// each ends in success or failure by itself, within its own time limit.
class IStartupServices {
public:
    virtual ~IStartupServices() = default;
    // Initialises the channel SDK ("SDKInitJob").
    virtual DependentJob::Ptr CreateSdkInitJob() = 0;
    // Initialises the analytics SDKs ("LogInitJob").
    virtual DependentJob::Ptr CreateLogInitJob() = 0;
    // Logs in to the game server, waiting its default time or `waitSeconds` for the answer.
    virtual DependentJob::Ptr CreateLoginJob() = 0;
    virtual DependentJob::Ptr CreateLoginJob(float waitSeconds) = 0;
    // Mobile data or Wi-Fi.
    virtual bool IsNetWorkReachability() = 0;
    // Direct initialisation, for a start-up that skips the network steps.
    virtual void Init3rdLogSDK() = 0;
    virtual void InitSdk() = 0;
};

}  // namespace quell
