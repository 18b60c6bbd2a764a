/*
 * Adds a countdown to the round, held in elapseTime and switched by isStart. StartTimer begins it
 * from zero, OnUpdate advances it during play, and RefreshTime shows the seconds left on the board
 * page. Resetting the game or returning to the lobby stops the clock until StartTimer is called
 * again.
 */
#include "game/controllers/GameControllerTimeLimit.h"

#include "engine/app/Time.h"
#include "game/board/MachinePanelX.h"
#include "game/machine/EMachineState.h"
#include "game/machine/MachineFsmController.h"
#include "game/machine/MachineTimeLimitFsmController.h"

namespace quell {

void GameControllerTimeLimit::InitFSM() {
    auto machine = std::make_unique<MachineTimeLimitFsmController>();
    machine->InitState();
    mFsmController = std::move(machine);
}

void GameControllerTimeLimit::OnGameStart(bool /*isSwitched*/) {
    if (mFsmController) mFsmController->SwitchState(EMachineState::Init);
    ResetGameKeepingRecord();
}

void GameControllerTimeLimit::OnUpdate(float dt) {
    GameControllerNormal::OnUpdate(dt);
    if (!mFsmController || !isStart || !mFsmController->GetCurrentState()) return;
    const EMachineState state = mFsmController->CurrentStateType();
    // These states hold the clock without clearing isStart, so it goes on from the same elapseTime
    // once another state is current.
    if (state == EMachineState::GameOver || state == EMachineState::GameWin || state == EMachineState::Init)
        return;
    if (elapseTime < LIMIT_SECONDS) {
        elapseTime += engine::Time::unscaledDeltaTime();
        // Time adds up on each running frame, but the display is redrawn only when this counter
        // runs out.
        if (--TickFrameSign <= 0) {
            TickFrameSign = TICK_FRAME;
            RefreshTime();
        }
    } else {
        isStart = false;
    }
}

void GameControllerTimeLimit::ResetGame() {
    GameControllerNormal::ResetGame();
    elapseTime = 0.0f;
    isStart = false;
    RefreshTime();
}

void GameControllerTimeLimit::RemoveToLobby() {
    GameControllerNormal::RemoveToLobby();
    isStart = false;
    if (mRecorder) mRecorder->ClearRecordDatas();
}

void GameControllerTimeLimit::StartTimer() {
    elapseTime = 0.0f;
    isStart = true;
}

// Leaves isStart alone: a running clock continues from zero, a stopped one stays stopped.
void GameControllerTimeLimit::ClearTime() {
    elapseTime = 0.0f;
    RefreshTime();
}

void GameControllerTimeLimit::RefreshTime() {
    if (MachinePanelX* page = MachinePanel()) page->ShowLimitTime(LIMIT_SECONDS - elapseTime);
}

}  // namespace quell
