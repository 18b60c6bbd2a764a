/*
 * Starts or resumes a chain round. The restored flag steers the whole of Enter: a fresh round gets
 * a new layout and counts as a play, a restored one skips both, and the flag is passed on to
 * Prepare.
 */
#include "game/machine/MachineStateChainInit.h"

#include "core/log/LogManager.h"
#include "data/records/RecordControllerChain.h"
#include "data/user/UserDataManager.h"
#include "game/board/MachinePanelX.h"
#include "game/controllers/GameControllerChain.h"
#include "game/machine/MachineChainFsmController.h"
#include "game/machine/MachineChallengeSteps.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

namespace {

constexpr float kGuideDelay = 0.25f;

}  // namespace

// The unchecked cast requires a MachineChainFsmController whose GameController_Chain is set before
// this state is built, because the pointer is copied here once.
MachineStateChainInit::MachineStateChainInit(EMachineState stateType, MachineFsmController& machine)
    : MachineStateChainBase(stateType, machine),
      chainController(static_cast<MachineChainFsmController&>(machine).GameController_Chain) {}

void MachineStateChainInit::Enter(const std::any& userData) {
    MachineStateChainBase::Enter(userData);
    GameControllerChain* controller = chainController;
    if (!controller || !controller->Recorder()) {
        LoomFramework::LogManager::LogError(StateName() + ": no chain round to start");
        return;
    }
    const bool restored = ChallengeSteps::RestoreRound(*controller);
    MachinePanelX* panel = controller->MachinePanel();
    // Comes after RestoreRound, whose result decides whether a layout is needed at all.
    if (!restored) controller->ResetPreChanin();
    if (panel) ChallengeSteps::ShowStartScores(*panel, restored);
    if (UserDataManager::Instance().IsFiretPlayChain()) {
        // The guide is delayed, so it goes through the round check and stays closed if the player
        // has already left; the goal page below opens at once.
        RoundDelayCall(kGuideDelay, [] { UIPageManager::Instance().OpenPage("ChainGuidePanel"); });
    } else {
        UIPageManager::Instance().OpenPage("CollectGoalPanel", 1);
    }
    if (panel) panel->RefreshAchievement();
    DailyChallengeManager::Instance().SetDailyChallengeCurrentValue(GameType::Mini_Chain, 0);
    if (panel) {
        const RecordControllerChain* record = controller->recordControllerChain;
        const ChainMachineRecordData* data = record ? record->chainRecordData() : nullptr;
        // Shows 0 when the round has no chain record or the record holds no data.
        panel->SetCollectSaveValue(data ? data->TargetNum : 0);
    }
    if (!restored) ChallengeSteps::CountFreshPlay();
    // SwitchState refuses while a switch is in progress, and Enter runs during one, hence the next
    // frame. The flag is boxed as a plain bool, the type ReadFlag looks for.
    NextFrameCall([this, restored] { machine().SwitchState(EMachineState::Prepare, restored); });
}

}  // namespace quell
