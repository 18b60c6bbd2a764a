/*
 * Ends a challenge round that may still be revived. Enter closes the round and either offers the
 * revival page or goes straight to OnGiveUp. OnRevival returns the machine to Prepare after a
 * wait, while OnGiveUp marks the failure and opens the game-over page, from which a restart leads
 * to Reset.
 */
#include "game/machine/MachineStateChallengeGameOver.h"

#include "core/log/LogManager.h"
#include "game/board/LimitGameOverPanelData.h"
#include "game/controllers/BaseGameController.h"
#include "game/machine/MachineChallengeSteps.h"
#include "game/machine/MachineFsmController.h"
#include "game/machine/MachineStateBase.h"
#include "game/machine/MachineStateCrowdedBase.h"
#include "game/machine/MachineStateShapeChallengeBase.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "meta/panels/RevivlaPanelData.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

namespace {

constexpr float kRevivalTime = 4.0f;

}  // namespace

template <class Base>
MachineStateChallengeGameOver<Base>::MachineStateChallengeGameOver(EMachineState stateType,
                                                                   MachineFsmController& machine,
                                                                   ChallengeGameOverRules rules)
    : Base(stateType, machine), rules_(rules) {}

template <class Base>
void MachineStateChallengeGameOver<Base>::Enter(const std::any& userData) {
    // Base is a template parameter, so its members are reached through Base:: or this->; bare
    // names would not be looked up there.
    Base::Enter(userData);
    BaseGameController* round = this->logic;
    if (!round || !round->Recorder()) {
        LoomFramework::LogManager::LogError(this->StateName() + ": no round to end");
        return;
    }
    ChallengeSteps::EndRound(*round);
    const int hearts = round->Recorder()->revivalCount;
    // With revivalCount 1 the page opens and the player chooses; with 0 the round is given up at
    // once, without a page.
    if (hearts <= 0) {
        OnGiveUp();
        return;
    }
    UIPageManager::Instance().OpenPage(
        "RevivalPanel",
        RevivlaPanelData(hearts, AchievementManager::Instance().currentScore,
                         this->Guarded([this] { OnRevival(); }), this->Guarded([this] { OnGiveUp(); }), 0));
}

// Plain DelayCall is enough because no page is opened: the switch is dropped only if the state is
// destroyed within the 4 seconds.
template <class Base>
void MachineStateChallengeGameOver<Base>::OnRevival() {
    this->logic->RevivalGame();
    this->DelayCall(kRevivalTime, [this] { this->machine().SwitchState(EMachineState::Prepare); });
}

// Reached either directly from Enter or from the revival page. The rules passed to the constructor
// must carry a poolPosition, since it is called here and defaults to null.
template <class Base>
void MachineStateChallengeGameOver<Base>::OnGiveUp() {
    this->logic->GrayGame();
    DailyChallengeManager::Instance().MarkDailyChallengeFailed(rules_.poolPosition());
    this->RoundDelayCall(ChallengeSteps::GreyOutTime(*this->logic), [this] {
        LimitGameOverPanelData data;
        data.score = AchievementManager::Instance().currentScore;
        data.OnHome = this->Guarded([this] { ChallengeSteps::GoHomeFrom(this->logic); });
        data.OnRestart = this->Guarded([this] { this->machine().SwitchState(EMachineState::Reset); });
        ChallengeSteps::OpenGameOver(data);
    });
    // Runs right after the delayed call is scheduled, so the play is recorded before the page
    // appears. A revived round does not get here until it is given up.
    if (rules_.recordsPlayed) ChallengeSteps::RecordPlayed();
}

// The member bodies live in this source file, so each state base used with the template needs its
// own instantiation here, or the mode's state will not link.
template class MachineStateChallengeGameOver<MachineStateBase>;
template class MachineStateChallengeGameOver<MachineStateCrowdedBase>;
template class MachineStateChallengeGameOver<MachineStateShapeChallengeBase>;

}  // namespace quell
