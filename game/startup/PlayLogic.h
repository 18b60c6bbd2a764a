#pragma once

#include <memory>

#include "core/manager/Manager.h"
#include "core/manager/UpdateKinds.h"
#include "data/types/DailyData.h"
#include "data/types/EPropType.h"
#include "data/types/GameType.h"
#include "meta/IPlayStarter.h"

namespace quell {

class BaseGameController;

// Starts rounds and holds the controller of the current one; every part that needs the running
// round finds it here. Ticks the round every frame. Main thread only.
class PlayLogic : public Manager<PlayLogic>, public IUpdate, public IPlayStarter {
public:
    static constexpr const char* ON_ENTER_GAME = "ON_ENTER_GAME";

    PlayLogic();
    ~PlayLogic() override;

    // Null before the first round.
    BaseGameController* Controller() const { return controller.get(); }
    GameType CurrentType() const { return currentType; }

    void OnInit() override;
    void OnDestroy() override;

    // Starts a round of the challenge's mode; null is the main game.
    void Init(const DailyData* data);
    static std::unique_ptr<BaseGameController> GetGameController(GameType type);
    // A main-game round from the lobby, the settings page or the achievements page.
    void StartGameMain();
    void StartPlay() override { StartGameMain(); }
    void OnUpdate(float dt) override;
    void RemoveToLobby();
    // Makes an already built controller the current one, as a round start would, without
    // initialising or starting it; the mode becomes the controller's. For tests and tools.
    void SetController(std::unique_ptr<BaseGameController> next);
    void RecordItemUsed(EPropType propType, int useCount);
    // The game type analytics report: over-max rounds count from 63 by their challenge.
    int GetReallyCurrentGameType() const;

private:
    std::unique_ptr<BaseGameController> controller;
    std::unique_ptr<BaseGameController> previousController_;
    GameType currentType = GameType::None;
};

}  // namespace quell
