#pragma once

#include "core/fsm/FsmControllerBase.h"
#include "core/singleton/PlainSingleton.h"
#include "game/startup/EStageType.h"

namespace quell {

// The application's stage machine: AppStart, Enter, Game and Quit have states; GameInit and
// Loading are names only. Start-up neither creates nor updates it.
class GameStageManager : public FsmControllerBase<EStageType>, public PlainSingleton<GameStageManager> {
public:
    // The states are registered once, when the machine is first asked for.
    GameStageManager();

    void InitState() override;
};

}  // namespace quell
