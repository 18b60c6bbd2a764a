/*
 * Turns login, account binding and upload into jobs that wait on the login manager's events. Each
 * job subscribes before it sends its request, because a reply raised inside that call would
 * otherwise be missed, and then guards the wait with a timer. A listener or timer id of 0 means
 * that none is held, so ids are zeroed as they are let go. Binding chains three such waits, each
 * handler starting the next step, and keeps one timer for them all.
 */
#include "services/network/jobs/NetJobs.h"

#include <utility>

#include "core/async/AsyncProcessorManager.h"
#include "services/network/FacebookManager.h"
#include "services/network/LoginManager.h"

namespace quell {

namespace {

LoginManager& login() {
    return LoginManager::Instance();
}

// Takes the id by reference, so the caller's field is cleared along with the timer and a second
// call has nothing left to remove.
void Cancel(std::uint32_t& timer) {
    if (timer) AsyncProcessorManager::RemoveProcessor(timer);
    timer = 0;
}

}  // namespace

// --- login

NetLoginJob::NetLoginJob() : DependentJob("NetLoginJob") {}
NetLoginJob::NetLoginJob(std::vector<Ptr> dependencies)
    : DependentJob("NetLoginJob", std::move(dependencies)) {}
NetLoginJob::NetLoginJob(float wait) : DependentJob("NetLoginJob"), waitTime(wait) {}

NetLoginJob::~NetLoginJob() {
    // The listener and timer callbacks hold a bare this, so both must go before the object does.
    NetLoginJob::CleanJob();
}

void NetLoginJob::ExecuteJob() {
    listener_ = login().onLoginResult.Add([this](bool success) {
        // listener_ becomes 0 here, which is how ExecuteJob can tell after Login() that the reply
        // has already been handled.
        login().onLoginResult.Remove(std::exchange(listener_, 0));
        if (success)
            MarkJobSuccess();
        else
            MarkJobFailed("OnLoginResult false");
    });
    login().Login(true);
    // The reply may already have come (a refused address answers at the next poll, never at once).
    if (listener_ == 0) return;
    timer = AsyncProcessorManager::AddTimeProcessor(waitTime > 0.0f ? waitTime : kDefaultWait, [this] {
        // The timer has fired, so its id is dropped first and CleanJob does not try to remove it.
        timer = 0;
        MarkJobFailed("OnLoginResult timeout");
    });
}

void NetLoginJob::CleanJob() {
    login().onLoginResult.Remove(std::exchange(listener_, 0));
    Cancel(timer);
}

// --- bind

NetBindJob::NetBindJob() : BindJob("NetBindJob") {}
NetBindJob::NetBindJob(std::vector<Ptr> dependencies) : BindJob("NetBindJob", std::move(dependencies)) {}

NetBindJob::~NetBindJob() {
    NetBindJob::CleanJob();
}

// The job has a single timer field, so starting a step's timer first cancels the one before it.
void NetBindJob::StartTimer(float seconds, std::string reason) {
    StopTimer();
    timer = AsyncProcessorManager::AddTimeProcessor(seconds, [this, reason = std::move(reason)] {
        timer = 0;
        MarkJobFailed(reason);
    });
}

void NetBindJob::StopTimer() {
    Cancel(timer);
}

void NetBindJob::ExecuteJob() {
    loginListener_ = login().onLoginResult.Add([this](bool success) { OnLoginResult(success); });
    login().Login(false);
    // If the reply came inside Login(), OnLoginResult has run and may have armed the 300-second
    // dialog timer; starting this one regardless would cut that wait to 60 seconds.
    if (loginListener_ != 0) StartTimer(kStepWait, "OnBindResult timeout");
}

void NetBindJob::OnLoginResult(bool success) {
    login().onLoginResult.Remove(std::exchange(loginListener_, 0));
    StopTimer();
    if (!success) {
        MarkJobFailed("on Login Timeout");
        return;
    }
    auto& facebook = LoomFramework::FacebookManager::Instance();
    facebookListener_ = facebook.onFacebookLogin.Add(
        [this](bool ok, const std::string& tokenOrError) { OnFacebookLogin(ok, tokenOrError); });
    // A player who walks away from the dialog must not leave the loading page up for ever.
    StartTimer(kSocialDialogWait, "OnFacebookLogin timeout");
    // Comes after the listener and the timer are in place, so an answer given during the call
    // finds both and can stop the timer.
    facebook.Login();
}

void NetBindJob::OnFacebookLogin(bool success, const std::string& tokenOrError) {
    LoomFramework::FacebookManager::Instance().onFacebookLogin.Remove(std::exchange(facebookListener_, 0));
    StopTimer();
    if (!success) {
        MarkJobFailed(tokenOrError);
        return;
    }
    bindListener_ = login().onBindResult.Add([this](bool ok, bool first) { OnBindResult(ok, first); });
    StartTimer(kStepWait, "OnBindResult timeout");
    login().Bind();
}

void NetBindJob::OnBindResult(bool success, bool firstBind) {
    login().onBindResult.Remove(std::exchange(bindListener_, 0));
    login().onLoginResult.Remove(std::exchange(loginListener_, 0));
    StopTimer();
    // Stored before the job is marked, so whoever reacts to its end can already read it.
    isFirstBind = firstBind;
    if (success)
        MarkJobSuccess();
    else
        MarkJobFailed("OnBindResult false");
}

// The job may be stopped at any step, so all three listeners are released, whichever of them is
// held.
void NetBindJob::CleanJob() {
    LoomFramework::FacebookManager::Instance().onFacebookLogin.Remove(std::exchange(facebookListener_, 0));
    login().onBindResult.Remove(std::exchange(bindListener_, 0));
    login().onLoginResult.Remove(std::exchange(loginListener_, 0));
    StopTimer();
}

// --- upload

NetUploadJob::NetUploadJob() : DependentJob("NetUploadJob") {}
NetUploadJob::NetUploadJob(std::vector<Ptr> dependencies)
    : DependentJob("NetUploadJob", std::move(dependencies)) {}

NetUploadJob::~NetUploadJob() {
    NetUploadJob::CleanJob();
}

void NetUploadJob::ExecuteJob() {
    listener_ = login().onUploadResult.Add([this](bool success) {
        login().onUploadResult.Remove(std::exchange(listener_, 0));
        if (success)
            MarkJobSuccess();
        else
            MarkJobFailed("onUploadResult false");
    });
    login().Upload();
    // The handler already ran inside Upload(), so a job that is settled gets no timer.
    if (listener_ == 0) return;
    timer = AsyncProcessorManager::AddTimeProcessor(kWait, [this] {
        timer = 0;
        MarkJobFailed("OnUploadResult timeout");
    });
}

void NetUploadJob::CleanJob() {
    login().onUploadResult.Remove(std::exchange(listener_, 0));
    Cancel(timer);
}

}  // namespace quell
