#pragma once

#include "game/controllers/GameControllerNormal.h"

namespace quell {

// The time-limit challenge: reach the target score before the clock runs out. The clock starts
// when the goal notice closes and runs on the unscaled frame time.
class GameControllerTimeLimit : public GameControllerNormal {
public:
    // Frames between two refreshes of the time label.
    static inline int TICK_FRAME = 5;
    // The target score and the time limit; the daily challenges set both every day.
    static inline int LIMIT_SCORES = 1000;
    static inline float LIMIT_SECONDS = 120.0f;

    float elapseTime = 0.0f;
    int TickFrameSign = 0;
    bool isStart = false;

    void InitFSM() override;
    void OnGameStart(bool isSwitched) override;
    void OnUpdate(float dt) override;
    void ResetGame() override;
    void RemoveToLobby() override;

    void StartTimer();
    void ClearTime();
    void RefreshTime();
    bool CheckTimeOut() const { return elapseTime >= LIMIT_SECONDS; }
};

}  // namespace quell
