/*
 * Plays a round on a board whose slot layout is picked by shapeId. InitPanel takes that number
 * from the shape record before the base builds the page, and GetSlotPath turns it into the layout
 * path. OnGameStart puts the state machine in Init and then resets the game, and ResetGame reads
 * the number again.
 */
#include "game/controllers/GameControllerShape.h"

#include "data/records/RecordControllerShape.h"
#include "game/board/HandItem.h"
#include "game/board/MachinePanelX.h"
#include "game/machine/EMachineState.h"
#include "game/machine/MachineFsmController.h"
#include "game/machine/MachineShapeChallengeFsmController.h"
#include "meta/achievements/AchievementManager.h"

namespace quell {

namespace {

// The shapes that have a board layout.
constexpr int kShapeCount = 7;

// Without a record the static s_ShapeId is used. Ids outside 1 to 7 fall back to 1, so 0 and 8
// both give shape 1.
int ShapeOf(RecordControllerShape* record) {
    const int id = record ? record->GetShapeId() : RecordControllerShape::s_ShapeId;
    return id >= 1 && id <= kShapeCount ? id : 1;
}

}  // namespace

void GameControllerShape::OnGameInit() {
    AchievementManager::Instance().ResetScore();
    GameControllerNormal::OnGameInit();
}

void GameControllerShape::InitFSM() {
    auto machine = std::make_unique<MachineShapeChallengeFsmController>();
    machine->InitState();
    mFsmController = std::move(machine);
}

void GameControllerShape::InitPanel() {
    recordShape = mRecorder ? mRecorder->GetRecordController<RecordControllerShape>() : nullptr;
    // The page loads the layout GetSlotPath names, so the shape comes first.
    shapeId = ShapeOf(recordShape);
    GameControllerNormal::InitPanel();
    if (MachinePanelX* page = MachinePanel()) {
        page->RefreshWithGameType(gameType());
        if (HandItem* hand = page->HandItem()) hand->InitWithGameType(gameType());
    }
}

void GameControllerShape::OnGameStart(bool /*isSwitched*/) {
    if (mFsmController) mFsmController->SwitchState(EMachineState::Init);
    ResetGameKeepingRecord();
}

// Relies on the record pointer cached by InitPanel; while that is null, the static id decides the
// shape.
void GameControllerShape::ResetGame() {
    GameControllerNormal::ResetGame();
    shapeId = ShapeOf(recordShape);
}

std::string GameControllerShape::GetSlotPath() const {
    return std::string(kSlotFolder) + "SlotPanel_Shape" + std::to_string(shapeId);
}

}  // namespace quell
