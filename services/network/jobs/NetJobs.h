#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/jobs/DependentJob.h"
#include "core/jobs/JobEvent.h"
#include "core/procedure/BindJob.h"

namespace quell {

// Logs in (with an upload after it) and waits `waitTime` seconds, 1.5 when 0 or less. A late reply
// is still applied by the login manager; the job no longer hears of it.
class NetLoginJob : public DependentJob {
public:
    static constexpr float kDefaultWait = 1.5f;

    NetLoginJob();
    explicit NetLoginJob(std::vector<Ptr> dependencies);
    explicit NetLoginJob(float waitTime);
    ~NetLoginJob() override;

    std::uint32_t timer = 0;
    float waitTime = 0.0f;

protected:
    void ExecuteJob() override;
    void CleanJob() override;

private:
    JobEvent<bool>::Id listener_ = 0;
};

// Logs in, lets the player sign in to the social account, then binds it on the server. The
// social dialog has a generous guard time, so the flow cannot wait for ever.
class NetBindJob : public BindJob {
public:
    static constexpr float kStepWait = 60.0f;
    static constexpr float kSocialDialogWait = 300.0f;

    NetBindJob();
    explicit NetBindJob(std::vector<Ptr> dependencies);
    ~NetBindJob() override;

    std::uint32_t timer = 0;

protected:
    void ExecuteJob() override;
    void CleanJob() override;

private:
    void OnLoginResult(bool success);
    void OnFacebookLogin(bool success, const std::string& tokenOrError);
    void OnBindResult(bool success, bool firstBind);
    void StartTimer(float seconds, std::string reason);
    void StopTimer();

    JobEvent<bool>::Id loginListener_ = 0;
    JobEvent<bool, const std::string&>::Id facebookListener_ = 0;
    JobEvent<bool, bool>::Id bindListener_ = 0;
};

class NetUploadJob : public DependentJob {
public:
    static constexpr float kWait = 60.0f;

    NetUploadJob();
    explicit NetUploadJob(std::vector<Ptr> dependencies);
    ~NetUploadJob() override;

    std::uint32_t timer = 0;

protected:
    void ExecuteJob() override;
    void CleanJob() override;

private:
    JobEvent<bool>::Id listener_ = 0;
};

}  // namespace quell
