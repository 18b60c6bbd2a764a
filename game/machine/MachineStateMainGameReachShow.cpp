/*
 * Runs a chain of timed pages and callbacks in which each step schedules the next, until LeaveShow
 * switches the machine to UnlockGem or Prepare. Enter stores the target just met, the one after it
 * and the extra-revival decision, and the later steps read those fields. OnTargetShown goes either
 * through the reward box and the congratulation page or straight to the next target; both ways
 * meet in OnNextTargetShown. A step that schedules nothing would leave the machine in this state.
 */
#include "game/machine/MachineStateMainGameReachShow.h"

#include <memory>
#include <optional>

#include "core/log/LogManager.h"
#include "game/board/MachinePanelX.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/machine/MachineDefine.h"
#include "game/machine/MachineFsmController.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/panels/CongratsPanelData.h"
#include "ui/pages/UIPage.h"
#include "ui/pages/UIPageManager.h"

namespace quell {
namespace {

// Used for both timed pages, so a round with no reward box and no extra revival spends 2 + 2 = 4
// here before it leaves.
constexpr float kPageShowTime = 2.0f;

}  // namespace

MachineStateMainGameReachShow::MachineStateMainGameReachShow(EMachineState stateType,
                                                             MachineFsmController& machine)
    : MachineStateMainGameBase(stateType, machine) {}

void MachineStateMainGameReachShow::Enter(const std::any& userData) {
    MachineStateMainGameBase::Enter(userData);
    AchievementManager& achievements = AchievementManager::Instance();
    const bool reached = achievements.IsScoreReached();
    // Read before RefreshScoreState, so the answer belongs to the target being celebrated and not
    // to the one after it.
    isRewardReached = achievements.IsRewardReached();
    if (reached) {
        // nextScore still holds the target just met; the refresh below moves it on, so swapping
        // these lines would show the same score on both pages.
        achieveScore = achievements.nextScore;
        achievements.RefreshScoreState(false);
        nextScore = achievements.nextScore;
        UIPageManager::Instance().OpenPage("AchievedScorePanel", achieveScore);
        DelayCall(kPageShowTime, [this] { OnTargetShown(); });
    } else {
        // Nothing to celebrate: without this the round would wait here for good.
        NextFrameCall([this] { LeaveShow(); });
    }
    // Needs achieveScore from above. Testing reached first keeps a score left over from an earlier
    // entry from granting a revival.
    hasExtraRevivalCount = reached && HasExtraRevivalCount();
    if (hasExtraRevivalCount && logic && logic->Recorder()) {
        ++logic->Recorder()->ExtraRevivalCount;
        logic->Recorder()->AcquiredExtraRevivalCount = true;
    }
}

// Two scores can grant a revival. With the flag already set, SCORE2 grants only when nothing
// remains: left 0 and extra 0 pass, left 0 and extra 1 do not. Otherwise either score grants while
// left is below allowed, so left 1 of allowed 2 passes.
bool MachineStateMainGameReachShow::HasExtraRevivalCount() const {
    if (!logic || !logic->Recorder() || logic->gameType() != GameType::MainGame) return false;
    const GameRecorder& recorder = *logic->Recorder();
    const int left = recorder.revivalCount;
    const int extra = recorder.ExtraRevivalCount;
    const int allowed = recorder.GetReviveCount();
    if (achieveScore == MachineDefine::EXTRA_REVIVE_COUNT_ACHIEVE_SCORE2 &&
        recorder.AcquiredExtraRevivalCount)
        return left + extra <= 0;
    if (achieveScore == MachineDefine::EXTRA_REVIVE_COUNT_ACHIEVE_SCORE2 ||
        achieveScore == MachineDefine::EXTRA_REVIVE_COUNT_ACHIEVE_SCORE)
        return left < allowed;
    return false;
}

void MachineStateMainGameReachShow::OnTargetShown() {
    GameControllerNormal* controller = gameController();
    // Without a controller there is no box to fly, so even a reached reward falls through to the
    // next-target page.
    if (isRewardReached && controller) {
        controller->PlayRewardBoxFly(Guarded([this] {
            CongratsPanelData data;
            data.CloseCallback = Guarded([this] { OnCongratsClosed(); });
            UIPageManager::Instance().OpenPage("CongratsPanel", data);
        }));
        return;
    }
    UIPageManager::Instance().OpenPage("NextScorePanel", nextScore);
    DelayCall(kPageShowTime, [this] { OnNextTargetShown(); });
}

void MachineStateMainGameReachShow::OnCongratsClosed() {
    UIPageManager::Instance().OpenPage("NextScorePanel", nextScore);
    DelayCall(kPageShowTime, [this] { OnNextTargetShown(); });
    // Only the reward way gets here, so the slider's range changes only after a reward was taken.
    if (logic && logic->Panel())
        logic->Panel()->SetRewardSliderMaxValue(AchievementManager::Instance().GenerateNextRewardScoreNeed());
}

void MachineStateMainGameReachShow::OnNextTargetShown() {
    if (!hasExtraRevivalCount) {
        LeaveShow();
        return;
    }
    UIPageManager& pages = UIPageManager::Instance();
    pages.OpenPage("ExtraRevivePanel", achieveScore);
    // The first page close after the notice, whichever page, moves the round on.
    auto handler = std::make_shared<std::optional<UIPageManager::OnPageCallback::Handler>>();
    handler->emplace(Callback<UIPage*>([this, alive = Lifetime(), handler](UIPage* const&) {
        if (*handler) UIPageManager::Instance().onPageCloseEvent.Remove(**handler);
        handler->reset();
        if (!alive.expired()) LeaveShow();
    }));
    // Added after OpenPage returns, so a page closed while the notice opens does not count.
    pages.onPageCloseEvent.Add(**handler);
}

void MachineStateMainGameReachShow::LeaveShow() {
    const bool gem = AchievementManager::Instance().IsDiamondReached();
    machine().SwitchState(gem ? EMachineState::UnlockGem : EMachineState::Prepare);
}

}  // namespace quell
