/*
 * Runs a round in which target dice are mixed into the dealt pairs. GetRandomHandDices lets the
 * normal generator draw a piece and may then overwrite one of its two dice with the target value,
 * while _targetGeneratedRound carries the wait since the last target from piece to piece. The
 * start and the way out of the round work on the recorder, whose collect record is fetched in
 * InitPanel.
 */
#include "game/controllers/GameControllerCollect.h"

#include "core/random/SharedRandom.h"
#include "data/records/RecordControllerCollect.h"
#include "game/board/MachinePanelX.h"
#include "game/machine/EMachineState.h"
#include "game/machine/MachineCollectFsmController.h"
#include "game/machine/MachineDefine.h"
#include "game/machine/MachineFsmController.h"
#include "meta/achievements/AchievementManager.h"

namespace quell {

void GameControllerCollect::OnGameInit() {
    AchievementManager::Instance().ResetScore();
    GameControllerNormal::OnGameInit();
}

void GameControllerCollect::InitFSM() {
    auto machine = std::make_unique<MachineCollectFsmController>();
    machine->InitState();
    mFsmController = std::move(machine);
}

void GameControllerCollect::InitPanel() {
    GameControllerNormal::InitPanel();
    _recordControllerCollect =
        mRecorder ? mRecorder->GetRecordController<RecordControllerCollect>() : nullptr;
}

void GameControllerCollect::OnGameStart(bool /*isSwitched*/) {
    if (mFsmController) mFsmController->SwitchState(EMachineState::Init);
    ResetGameKeepingRecord();
}

void GameControllerCollect::RemoveToLobby() {
    GameControllerNormal::RemoveToLobby();
    if (mRecorder) mRecorder->ClearRecordDatas();
}

std::vector<int> GameControllerCollect::GetRandomHandDices() {
    std::vector<int> piece = GameControllerNormal::GetRandomHandDices();
    // Single dice count too, though they cannot carry a target. After nine pieces without one, the
    // tenth gets it if it is a pair; otherwise the wait goes on until the next pair.
    _targetGeneratedRound += 1;
    if (piece.size() == 2) {
        IRandom& random = SharedRandom::Get();
        const std::size_t at = static_cast<std::size_t>(random.Range(0, 2));
        // Range leaves out 100, so the values 0 to 29 pass, which is 30 in 100.
        if (random.Range(0, 100) < kTargetChance || _targetGeneratedRound > kTargetEveryPieces) {
            piece[at] = MachineDefine::COLLECT_NUMBER;
            _targetGeneratedRound = 0;
        }
    }
    return piece;
}

void GameControllerCollect::PlayEmojiShake(SlotItem* slot) {
    if (MachinePanelX* page = MachinePanel()) page->PlayEmojiShake(slot);
}

void GameControllerCollect::PlayEmojiFly(SlotItem* slot) {
    GameControllerNormal::PlayEmojiFly(slot);
    if (MachinePanelX* page = MachinePanel()) page->PlayEmojiFly(slot);
}

}  // namespace quell
