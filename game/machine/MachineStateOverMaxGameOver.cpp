#include "game/machine/MachineStateOverMaxGameOver.h"

#include "core/log/LogManager.h"
#include "game/board/LimitGameOverPanelData.h"
#include "game/controllers/BaseGameController.h"
#include "game/machine/MachineChallengeSteps.h"
#include "game/machine/MachineFsmController.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "meta/panels/RevivlaPanelData.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

namespace {

constexpr float kRevivalTime = 4.0f;

}  // namespace

MachineStateOverMaxGameOver::MachineStateOverMaxGameOver(EMachineState stateType,
                                                         MachineFsmController& machine)
    : MachineStateBase(stateType, machine) {}

void MachineStateOverMaxGameOver::Enter(const std::any& userData) {
    MachineStateBase::Enter(userData);
    if (!logic || !logic->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no round to end");
        return;
    }
    ChallengeSteps::EndRound(*logic);
    const int hearts = logic->Recorder()->revivalCount;
    if (hearts <= 0) {
        OnGiveUp();
        return;
    }
    UIPageManager::Instance().OpenPage(
        "RevivalPanel",
        RevivlaPanelData(hearts, AchievementManager::Instance().currentScore,
                         Guarded([this] { OnRevival(); }), Guarded([this] { OnGiveUp(); }), 0));
}

void MachineStateOverMaxGameOver::OnRevival() {
    logic->RevivalGame();
    DelayCall(kRevivalTime, [this] { machine().SwitchState(EMachineState::Prepare); });
}

void MachineStateOverMaxGameOver::OnGiveUp() {
    logic->GrayGame();
    DailyChallengeManager::Instance().MarkDailyChallengeFailed(
        DailyChallengeManager::Instance().NowOverMaxIndex);
    DelayCall(ChallengeSteps::GreyOutTime(*logic), [this] {
        if (!ChallengeSteps::IsCurrentRound(logic)) return;
        LimitGameOverPanelData data;
        data.score = AchievementManager::Instance().currentScore;
        data.OnHome = Guarded([this] { ChallengeSteps::GoHomeFrom(logic); });
        data.OnRestart = Guarded([this] { machine().SwitchState(EMachineState::Reset); });
        ChallengeSteps::OpenGameOver(data);
    });
    ChallengeSteps::RecordPlayed();
}

}  // namespace quell
