/*
 * Runs the base-class step first in both AppStart overrides, then logs on entry or requests Enter
 * on update.
 */
#include "game/startup/GameStages.h"

#include "core/fsm/FsmControllerBase.h"
#include "core/log/QLog.h"

namespace quell {

void StageAppStart::Enter(const std::any& userData) {
    GameStageBase::Enter(userData);
    QLog::Log(LogTag::Core, "App start~!~!");
}

void StageAppStart::Update(float dt) {
    GameStageBase::Update(dt);
    Controller().TrySwitchStateImmediately(EStageType::Enter);
}

}  // namespace quell
