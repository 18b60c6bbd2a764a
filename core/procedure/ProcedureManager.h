#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/jobs/DependentJob.h"
#include "core/manager/Manager.h"
#include "core/procedure/BindJob.h"
#include "core/procedure/FbConfirmPanelData.h"
#include "core/procedure/IBindingServices.h"
#include "core/procedure/IGameEntry.h"
#include "core/procedure/IPageOpener.h"
#include "core/procedure/IStartupServices.h"
#include "engine/object/Ref.h"

namespace quell {

// Runs the two flows that need the network. Start-up: SDK job, analytics-SDK job, login job when
// the network is up, then the game is entered; every step goes on to the next whether it succeeded
// or failed, so the game is always entered. Binding: binds the progress to a social account and
// lets the player choose between the server's copy and the device's. Pages, services and the game
// are reached through the interfaces set at start-up; a missing one is logged and the flow goes on
// as if its step had failed. Main thread only.
class ProcedureManager : public Manager<ProcedureManager> {
public:
    static constexpr std::int32_t STEP_SDK = 1;
    static constexpr std::int32_t STEP_LOGIN = 2;
    static constexpr std::int32_t STEP_UPLOAD = 3;
    static constexpr std::int32_t STEP_ENTERGAME = 4;
    static constexpr std::string_view NET_WARN =
        "Something wrong with your Internet, please try again later.";
    static constexpr float BACKGROUND_LOGIN_WAIT = 30.0f;

    ProcedureManager() = default;

    // When set, start-up initialises the SDKs directly and enters the game without any job.
    bool ignoreNetwork = false;
    // STEP_ENTERGAME once the game has been entered; 0 before.
    std::int32_t procedureStep = 0;
    // The player's choice in a binding conflict: true keeps the server's copy.
    bool useServerCopy = false;
    std::shared_ptr<BindJob> netBindJob;
    DependentJob::Ptr uploadJob;
    // From Bind until the flow ends or the player confirms a choice; background logins wait meanwhile.
    bool isFacebookBinding = false;

    void SetPageOpener(engine::Ref<IPageOpener> pages) { pages_ = std::move(pages); }
    void SetStartupServices(engine::Ref<IStartupServices> services) { startup_ = std::move(services); }
    void SetBindingServices(engine::Ref<IBindingServices> services) { binding_ = std::move(services); }
    void SetGameEntry(engine::Ref<IGameEntry> game) { game_ = std::move(game); }

    // Start-up, once per run, after the first pages are open.
    void Launcher();
    // A login in the background after the server asked for one; skipped without network or while
    // binding.
    void LoginBackground();
    // The lobby's social-account button.
    void Bind();

    // The run is over: its state and the interfaces set for it are forgotten.
    void OnDestroy() override;

private:
    struct StartedJob {
        std::weak_ptr<DependentJob> job;
        JobEvent<DependentJob&>::Id failed = 0;
        JobEvent<DependentJob&>::Id complete = 0;
    };
    std::vector<StartedJob> startedJobs_;

    using JobHandler = void (ProcedureManager::*)(DependentJob&);

    // Starts the job with the two handlers; false (logged) when there is no job or it cannot start.
    bool StartJob(const DependentJob::Ptr& job, std::string_view what, JobHandler onFailed,
                  JobHandler onComplete);
    // Jobs this manager started still hold its handlers; when the run ends they are let go so
    // none calls back into a manager that is gone or keeps itself alive past the run.
    void ReleaseStartedJobs();

    void EnterGame();
    void LogLauncher();
    void Login();
    void OnSdkLauncherComplete(DependentJob& job);
    void OnSdkLauncherFailed(DependentJob& job);
    void OnLogLauncherComplete(DependentJob& job);
    void OnLogLauncherFailed(DependentJob& job);
    void OnLoginComplete(DependentJob& job);
    void OnLoginFailed(DependentJob& job);

    void OnBindComplete(DependentJob& job);
    void OnBindFailed(DependentJob& job);
    void OnFbBindUseServer();
    void OnFbBindUseClient();
    void OnFbBindChoose(bool useServer);
    void OnFbLoginSuccess();
    void OnFbLoginCancle();
    void OnUploadSuccess(DependentJob& job);
    void OnUploadFail(DependentJob& job);

    bool IsNetWorkReachability();
    FbConfirmPanelData ConfirmData();
    void OpenPage(std::string_view pageId);
    void OpenWarning();
    void ClosePage(std::string_view pageId);
    void BindingSucceeded();
    void ReportConnected();

    engine::Ref<IPageOpener> pages_;
    engine::Ref<IStartupServices> startup_;
    engine::Ref<IBindingServices> binding_;
    engine::Ref<IGameEntry> game_;
};

}  // namespace quell
