/*
 * Drives each flow as a chain of callbacks: a step starts a job through StartJob and returns, and
 * the job's handler begins the next step. When StartJob returns false no handler will come, so the
 * caller takes the fallback itself. Binding also waits on the player, and the page callbacks from
 * ConfirmData and OnFbBindChoose carry it on. startedJobs_ records the handlers so that OnDestroy
 * can take them off jobs that still exist.
 */
#include "core/procedure/ProcedureManager.h"

#include <string>
#include <utility>

#include "core/events/EventManager.h"
#include "core/log/QLog.h"
#include "core/procedure/FbLoginPanelData.h"
#include "engine/scene/SafeCall.h"

namespace quell {

namespace {

constexpr std::string_view kBindingSuccess = "ON_FACEBOOK_BINDING_SUCCESS";

void Missing(std::string_view what) {
    QLog::Error("ProcedureManager: no {0}; going on without it", what);
}

}  // namespace

void ProcedureManager::ReleaseStartedJobs() {
    // The member list is emptied before the walk, so anything a Dispose sets off finds
    // startedJobs_ empty and cannot disturb the loop.
    for (const StartedJob& started : std::exchange(startedJobs_, {})) {
        auto job = started.job.lock();
        if (!job) continue;
        // The handlers come off before Dispose, so an event raised while disposing cannot start
        // another step of the flow.
        job->JobFailedEvent.Remove(started.failed);
        job->JobCompleteEvent.Remove(started.complete);
        if (!job->hasCompleted()) job->Dispose();
    }
}

void ProcedureManager::OnDestroy() {
    // Runs before the job pointers are reset: startedJobs_ holds only weak pointers, and a job
    // whose last owner was netBindJob or uploadJob would be gone before it could be disposed.
    ReleaseStartedJobs();
    procedureStep = 0;
    useServerCopy = false;
    isFacebookBinding = false;
    netBindJob.reset();
    uploadJob.reset();
    pages_.Reset();
    startup_.Reset();
    binding_.Reset();
    game_.Reset();
    Manager::OnDestroy();
}

// The failure handler comes before the completion handler; both have the same type, so swapped
// arguments would still compile.
bool ProcedureManager::StartJob(const DependentJob::Ptr& job, std::string_view what, JobHandler onFailed,
                                JobHandler onComplete) {
    if (!job) {
        Missing(what);
        return false;
    }
    // A job that was started elsewhere would never call back here, and the flow would stall.
    if (job->status() != JobStatus::Created) {
        QLog::Error("ProcedureManager: the {0} was handed over already started; going on without it", what);
        return false;
    }
    StartedJob started{job};
    // Both handlers are added before Start, so a job that ends inside Start still reaches them.
    started.failed =
        job->JobFailedEvent.Add([this, onFailed](DependentJob& done) { (this->*onFailed)(done); });
    started.complete =
        job->JobCompleteEvent.Add([this, onComplete](DependentJob& done) { (this->*onComplete)(done); });
    // Drops the records of jobs that no longer exist, so the list does not grow with each one
    // started.
    std::erase_if(startedJobs_, [](const StartedJob& s) { return s.job.expired(); });
    startedJobs_.push_back(started);
    job->Start();
    return true;
}

// --- start-up

void ProcedureManager::Launcher() {
    if (ignoreNetwork) {
        if (IStartupServices* services = startup_.get()) {
            services->Init3rdLogSDK();
            services->InitSdk();
        } else {
            Missing("start-up services");
        }
        EnterGame();
        return;
    }
    IStartupServices* services = startup_.get();
    // Without services a null job goes in; StartJob logs it and returns false, and the chain moves
    // on to LogLauncher just as after a failed job.
    if (!StartJob(services ? services->CreateSdkInitJob() : nullptr, "SDK initialisation job",
                  &ProcedureManager::OnSdkLauncherFailed, &ProcedureManager::OnSdkLauncherComplete))
        LogLauncher();
}

void ProcedureManager::OnSdkLauncherComplete(DependentJob&) {
    LogLauncher();
}

void ProcedureManager::OnSdkLauncherFailed(DependentJob&) {
    LogLauncher();
}

void ProcedureManager::LogLauncher() {
    IStartupServices* services = startup_.get();
    if (!StartJob(services ? services->CreateLogInitJob() : nullptr, "analytics initialisation job",
                  &ProcedureManager::OnLogLauncherFailed, &ProcedureManager::OnLogLauncherComplete))
        Login();
}

void ProcedureManager::OnLogLauncherComplete(DependentJob&) {
    Login();
}

void ProcedureManager::OnLogLauncherFailed(DependentJob&) {
    Login();
}

void ProcedureManager::Login() {
    // IsNetWorkReachability is true only when startup_ is set, so the unguarded get() below relies
    // on this check.
    if (!IsNetWorkReachability()) {
        EnterGame();
        return;
    }
    if (!StartJob(startup_.get()->CreateLoginJob(), "login job", &ProcedureManager::OnLoginFailed,
                  &ProcedureManager::OnLoginComplete))
        EnterGame();
}

void ProcedureManager::OnLoginComplete(DependentJob&) {
    EnterGame();
}

void ProcedureManager::OnLoginFailed(DependentJob&) {
    EnterGame();
}

void ProcedureManager::EnterGame() {
    if (IGameEntry* game = game_.get())
        engine::SafeCall("ProcedureManager EnterGame", [game] { game->EnterGame(); });
    else
        Missing("game to enter");
    // Reached even when no game is set, as start-up ends here either way.
    procedureStep = STEP_ENTERGAME;
}

void ProcedureManager::LoginBackground() {
    if (isFacebookBinding || !IsNetWorkReachability()) return;
    // This job gets no handlers and no entry in startedJobs_: its outcome moves neither flow, and
    // OnDestroy does not dispose it.
    if (DependentJob::Ptr job = startup_.get()->CreateLoginJob(BACKGROUND_LOGIN_WAIT))
        job->Start();
    else
        Missing("background login job");
}

bool ProcedureManager::IsNetWorkReachability() {
    if (IStartupServices* services = startup_.get()) return services->IsNetWorkReachability();
    Missing("network reachability");
    return false;
}

// --- binding

void ProcedureManager::Bind() {
    isFacebookBinding = true;
    if (!IsNetWorkReachability()) {
        isFacebookBinding = false;
        OpenWarning();
        return;
    }
    IBindingServices* services = binding_.get();
    netBindJob = services ? services->CreateBindJob() : nullptr;
    if (!StartJob(netBindJob, "bind job", &ProcedureManager::OnBindFailed,
                  &ProcedureManager::OnBindComplete)) {
        netBindJob.reset();
        isFacebookBinding = false;
        OpenWarning();
        return;
    }
    OpenPage("UILoading");
}

void ProcedureManager::OnBindComplete(DependentJob& job) {
    ClosePage("UILoading");
    auto* bind = dynamic_cast<BindJob*>(&job);
    // Only a first bind ends the flow here. Otherwise isFacebookBinding stays true while the
    // player chooses, which holds off LoginBackground.
    if (bind && bind->isFirstBind) {
        isFacebookBinding = false;
        OpenPage("FacebookRewardPanel");
        BindingSucceeded();
        return;
    }
    if (IPageOpener* pages = pages_.get())
        pages->OpenPage("FbConfirmPanel", ConfirmData());
    else
        Missing("page opener for FbConfirmPanel");
}

void ProcedureManager::OnBindFailed(DependentJob&) {
    isFacebookBinding = false;
    ClosePage("UILoading");
    OpenWarning();
    if (IBindingServices* services = binding_.get())
        services->ClearFacebookId();
    else
        Missing("binding services to forget the account id");
}

// The callbacks hold a plain this, so the manager must still exist when the page calls them. The
// record is built anew for the first showing and for each return from a cancelled login.
FbConfirmPanelData ProcedureManager::ConfirmData() {
    return FbConfirmPanelData{[this] { OnFbBindUseServer(); }, [this] { OnFbBindUseClient(); }};
}

void ProcedureManager::OnFbBindUseServer() {
    OnFbBindChoose(true);
}

void ProcedureManager::OnFbBindUseClient() {
    OnFbBindChoose(false);
}

void ProcedureManager::OnFbBindChoose(bool useServer) {
    ClosePage("FbConfirmPanel");
    // Kept for OnFbLoginSuccess, which picks its branch from it; after a cancel the next choice
    // overwrites it.
    useServerCopy = useServer;
    if (IPageOpener* pages = pages_.get())
        pages->OpenPage("FbLoginPanel", FbLoginPanelData{useServer, [this] { OnFbLoginSuccess(); },
                                                         [this] { OnFbLoginCancle(); }});
    else
        Missing("page opener for FbLoginPanel");
}

void ProcedureManager::OnFbLoginCancle() {
    ClosePage("FbLoginPanel");
    if (IPageOpener* pages = pages_.get())
        pages->OpenPage("FbConfirmPanel", ConfirmData());
    else
        Missing("page opener for FbConfirmPanel");
}

void ProcedureManager::OnFbLoginSuccess() {
    isFacebookBinding = false;
    IBindingServices* services = binding_.get();
    if (useServerCopy) {
        // Listeners are told before ResumeServerData is called, so they run ahead of the switch to
        // the server's copy.
        BindingSucceeded();
        if (services)
            services->ResumeServerData();
        else
            Missing("binding services to restore the server's copy");
        ClosePage("FbLoginPanel");
        ReportConnected();
        return;
    }
    // Nothing is announced yet on this branch: the success event and the report wait for
    // OnUploadSuccess.
    OpenPage("UILoading");
    ClosePage("FbConfirmPanel");
    uploadJob = services ? services->CreateUploadJob() : nullptr;
    if (!StartJob(uploadJob, "upload job", &ProcedureManager::OnUploadFail,
                  &ProcedureManager::OnUploadSuccess)) {
        uploadJob.reset();
        ClosePage("UILoading");
        OpenWarning();
    }
}

void ProcedureManager::OnUploadSuccess(DependentJob&) {
    isFacebookBinding = false;
    BindingSucceeded();
    ClosePage("FbLoginPanel");
    ClosePage("UILoading");
    ReportConnected();
}

// Leaves FbLoginPanel open and useServerCopy as it was, so another confirm from that page comes
// back to OnFbLoginSuccess and builds a new upload job.
void ProcedureManager::OnUploadFail(DependentJob&) {
    isFacebookBinding = false;
    ClosePage("UILoading");
    OpenWarning();
}

void ProcedureManager::BindingSucceeded() {
    // A failing listener must not keep the flow from restoring or reporting the binding.
    engine::SafeCall(kBindingSuccess, [] { EventManager::TriggerEvent(kBindingSuccess); });
}

// Both callers come after a conflict choice, not after a first bind, and IsFirst is reported as 0.
void ProcedureManager::ReportConnected() {
    if (IBindingServices* services = binding_.get())
        services->Dot("connectFB", "IsFirst", 0);
    else
        Missing("binding services to report connectFB");
}

void ProcedureManager::OpenPage(std::string_view pageId) {
    if (IPageOpener* pages = pages_.get())
        pages->OpenPage(pageId, {});
    else
        Missing("page opener for " + std::string(pageId));
}

// The text is wrapped as a std::string, so the page has to take exactly that type out of the
// std::any; a cast to string_view would not match.
void ProcedureManager::OpenWarning() {
    if (IPageOpener* pages = pages_.get())
        pages->OpenPage("RvWarnPanel", std::string(NET_WARN));
    else
        Missing("page opener for RvWarnPanel");
}

void ProcedureManager::ClosePage(std::string_view pageId) {
    if (IPageOpener* pages = pages_.get())
        pages->ClosePage(pageId);
    else
        Missing("page opener for " + std::string(pageId));
}

}  // namespace quell
