/*
 * Answers analytics queries by reading the play logic, its controller and the item stock afresh on
 * each call, keeping no state of its own. Queries that go through the controller fall back to a
 * fixed value when there is none.
 */
#include "game/startup/GameDotView.h"

#include "game/controllers/BaseGameController.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/controllers/ItemsManager.h"
#include "game/startup/PlayLogic.h"

namespace quell {

GameType GameDotView::currentGameType() const {
    return PlayLogic::Instance().CurrentType();
}

int GameDotView::reallyCurrentGameType() const {
    return PlayLogic::Instance().GetReallyCurrentGameType();
}

int GameDotView::shapeType() const {
    const BaseGameController* controller = PlayLogic::Instance().Controller();
    return controller ? controller->GetShapeType() : -1;
}

int GameDotView::easyLevel() const {
    const BaseGameController* controller = PlayLogic::Instance().Controller();
    // Either the controller or its recorder may be missing; both cases yield 0, the same as a
    // recorded level of 0.
    const GameRecorder* recorder = controller ? controller->Recorder() : nullptr;
    return recorder ? recorder->easyLevel : 0;
}

int GameDotView::startShape() const {
    const BaseGameController* controller = PlayLogic::Instance().Controller();
    // A dynamic_cast of null gives null, so a missing controller and one of another kind both
    // yield -1.
    return dynamic_cast<const GameControllerNormal*>(controller) ? GameControllerNormal::GetStartRandomness()
                                                                 : -1;
}

int GameDotView::propCount(EPropType type) const {
    return ItemsManager::Instance().GetCount(type);
}

}  // namespace quell
