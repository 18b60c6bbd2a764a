/*
 * Runs one rewarded-video request at a time, from the loading page to the caller's answer. PlayRv
 * stores the callbacks and starts a timer, then CheckReady polls AdsManager until a video can be
 * shown. From there the four network notices take over, and the first one that ends the request
 * answers it through Answer. A set rvCompleteAction is what marks a request as pending, so the
 * handlers test it before they answer. adTimer holds the one timeout in force: a short one while
 * waiting, a long one once a show is asked for.
 */
#include "services/ads/AdManager.h"

#include <string>

#include "core/async/AsyncProcessorManager.h"
#include "core/log/QLog.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

namespace {

constexpr std::string_view kLoadingPage = "UILoading";
constexpr std::string_view kWarnPage = "RvWarnPanel";

// The purpose's own event; empty for the purposes that have none.
std::string_view PurposeEvent(ERVType type) {
    // None, ItemBooseter and Signing reach the default and so add no event of their own.
    // UnlockChallenge would too, but OnDisplayed handles it before asking here.
    switch (type) {
        case ERVType::Respin:
            return DotDefine::showrv_respin;
        case ERVType::Retrieve:
            return DotDefine::showrv_retrieve;
        case ERVType::Reward:
            return DotDefine::showrv_reward;
        case ERVType::DoubleTimeMode:
            return DotDefine::RV_double_timemode;
        case ERVType::DoubleHard:
            return DotDefine::RV_double_hard;
        case ERVType::ReviveHard:
            return DotDefine::RV_revive_hard;
        case ERVType::ReviveMap:
            return DotDefine::RV_revive_map;
        case ERVType::DoubleMap:
            return DotDefine::RV_double_map;
        case ERVType::SigningReward:
            return DotDefine::RV_double_signin7;
        case ERVType::ExtraRevive:
            return DotDefine::RV_extralife;
        default:
            return {};
    }
}

}  // namespace

void AdManager::OnInit() {
    Manager::OnInit();
    AdsManager& ads = AdsManager::Instance();
    // The handlers capture this, so OnDestroy has to take all four off again.
    ads.OnRewardedAdShowFailed = [this] { OnFailed(); };
    ads.OnRewardedAdDisplayed = [this] { OnDisplayed(); };
    ads.OnRewardedAdCompleted = [this] { OnSuccess(); };
    ads.OnRewardedAdClosed = [this] { OnClosed(); };
}

void AdManager::OnDestroy() {
    AdsManager& ads = AdsManager::Instance();
    ads.OnRewardedAdShowFailed = nullptr;
    ads.OnRewardedAdDisplayed = nullptr;
    ads.OnRewardedAdCompleted = nullptr;
    ads.OnRewardedAdClosed = nullptr;
    CancelTimer();
    // Drops a pending request without answering it; a CheckReady still waiting on its delay then
    // returns at its first line.
    rvCompleteAction = nullptr;
    rvShowed = nullptr;
    Manager::OnDestroy();
}

void AdManager::PlayRv(ERVType type, std::function<void(bool)> onComplete, std::function<void()> showed) {
    if (rvCompleteAction) {
        // One request at a time. A second caller watched nothing, so it earns nothing, and the
        // pending request keeps its own shown-callback and purpose.
        if (onComplete) onComplete(false);
        return;
    }
    rvShowed = std::move(showed);
    rvType = type;
    // A caller without a callback gets one that does nothing, because an empty rvCompleteAction
    // would read as no request pending.
    rvCompleteAction = onComplete ? std::move(onComplete) : [](bool) {};
    OpenPage(kLoadingPage);
    CancelTimer();
    adTimer = AsyncProcessorManager::AddTimeProcessor(RV_ERROR_TIME, [this] {
        // The timer has already fired, so its id is cleared before OnFailed reaches CancelTimer,
        // which would otherwise try to remove it.
        adTimer = 0;
        OnFailed();
    });
    if (!shouldRV) {
        AsyncProcessorManager::AddTimeProcessor(1.0f, [this] { OnSuccess(); });
        return;
    }
    // Three retries make four checks, at about 0, 1, 2 and 3 seconds. The count goes 3, 2, 1, 0,
    // and the check that finds 0 fails the request, ahead of the 5 second timer.
    retriveCount = 3;
    CheckReady();
}

std::string_view AdManager::AdVersion() const {
    return AdsManager::Instance().AdVersion;
}

void AdManager::CheckReady() {
    // The request may have been answered during the second between two checks.
    if (!rvCompleteAction) return;
    AdsManager& ads = AdsManager::Instance();
    // Asking has a side effect: when no video is ready, AdsManager requests a load, so each retry
    // also pushes the loading on.
    if (ads.IsRewardedAdReady()) {
        // A long video must not time out, but a network that never reports its end must not
        // leave the loading page up for ever either.
        CancelTimer();
        adTimer = AsyncProcessorManager::AddTimeProcessor(RV_SHOW_GUARD_TIME, [this] {
            adTimer = 0;
            QLog::Error("AdManager: the video never ended; the request fails");
            OnFailed();
        });
        ads.ShowRewardedAd();
    } else if (retriveCount <= 0) {
        OnFailed();
    } else {
        --retriveCount;
        AsyncProcessorManager::AddTimeProcessor(1.0f, [this] { CheckReady(); });
    }
}

// Reached from the network and from both timers. The warning opens only for a pending request, so
// a failure notice that comes after the answer shows the player nothing.
void AdManager::OnFailed() {
    if (rvCompleteAction) {
        OpenPage(kWarnPage, std::string(RV_WARN));
        Answer(false);
    }
    CancelTimer();
    ClosePage(kLoadingPage);
}

void AdManager::OnSuccess() {
    // Answering here clears the request, so the close notice that follows a rewarded video finds
    // nothing left to answer.
    if (rvCompleteAction) Answer(true);
    CancelTimer();
    ClosePage(kLoadingPage);
}

void AdManager::OnClosed() {
    // Still pending at the close means that no reward notice came first, so the video counts as
    // not earned.
    if (rvCompleteAction) Answer(false);
    CancelTimer();
    ClosePage(kLoadingPage);
}

void AdManager::OnDisplayed() {
    // A die held under the video would stay glued to the finger.
    UIPageManager::Instance().FoceRemoveInput();
    if (rvShowed) {
        // Called through a copy, since the callback may replace rvShowed while it runs.
        auto showed = rvShowed;
        showed();
    }
    DotManager& dots = DotManager::Instance();
    const bool inRound = dots.gameView().currentGameType() != GameType::None;
    auto showRv = DotFactory::GetParamGroup();
    // The level is added only during a round; outside one the event carries just the cohort day.
    if (inRound) showRv->SetInt("EasyLevel", dots.gameView().easyLevel());
    showRv->SetInt("CohortDay", dots.GetAnalyseDays());
    DotManager::Dot(DotDefine::ShowRv, std::move(showRv));

    // This purpose sends its event with level, day and round parameters, so it is handled before
    // the plain lookup in PurposeEvent.
    if (rvType == ERVType::Retrieve) {
        auto group = DotFactory::GetParamGroup();
        group->SetInt("EasyLevel", dots.gameView().easyLevel());
        group->SetInt("CohortDay", dots.GetAnalyseDays());
        group->SetInt("CohortRound", dots.GetCohortRound());
        DotManager::Dot(DotDefine::showrv_retrieve, std::move(group));
    } else if (rvType == ERVType::UnlockChallenge) {
        DotManager::DotTemplate(DotDefine::RV_extralife, DotDefine::RV_unlockChallenge);
    } else if (std::string_view name = PurposeEvent(rvType); !name.empty()) {
        DotManager::Dot(name);
    }
    // Both totals count videos displayed, not rewards: one closed early still adds 1 to each.
    dots.SetTime24hRvPlayed(dots.Time24hRvPlayed() + 1);
    dots.SetTotalRvPlayed(dots.TotalRvPlayed() + 1);
}

void AdManager::CancelTimer() {
    if (adTimer != 0) AsyncProcessorManager::RemoveProcessor(adTimer);
    adTimer = 0;
}

void AdManager::Answer(bool rewarded) {
    // Cleared first: the answer may start the next request.
    auto answer = std::move(rvCompleteAction);
    rvCompleteAction = nullptr;
    answer(rewarded);
}

void AdManager::OpenPage(std::string_view pageId, std::any argument) {
    engine::Ref<IPageOpener> pages = pages_ ? pages_ : UIPageManager::Instance().pageOpener();
    if (IPageOpener* opener = pages.get())
        opener->OpenPage(pageId, std::move(argument));
    else
        QLog::Error("AdManager: no page opener for {0}", pageId);
}

// With no opener there is nothing to close, so unlike OpenPage this logs nothing.
void AdManager::ClosePage(std::string_view pageId) {
    engine::Ref<IPageOpener> pages = pages_ ? pages_ : UIPageManager::Instance().pageOpener();
    if (IPageOpener* opener = pages.get()) opener->ClosePage(pageId);
}

}  // namespace quell
