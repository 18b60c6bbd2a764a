#pragma once

#include <functional>

#include "data/types/GameType.h"
#include "game/machine/EMachineState.h"

namespace quell {

class BaseGameController;
class GameRecorder;
class MachinePanelX;
struct LimitGameOverPanelData;

// Steps the challenge modes' board states share.
namespace ChallengeSteps {

// A challenge round starts: the hand and preview are emptied and the saved round read; true when
// that round was restored.
bool RestoreRound(BaseGameController& logic);
// The difficulty regulation follows the round's easy level.
void ResetDifficulty(const GameRecorder& recorder);
// The board panel at the start: the restored score or 0, the best score, an empty reward bar.
void ShowStartScores(MachinePanelX& panel, bool restored);
// A fresh challenge round counts as played today.
void CountFreshPlay();
// The round ends: its merges are dropped and its saved round discarded.
void EndRound(BaseGameController& logic);
// Leaves the round for the challenges page.
void GoHome();
// The same from a page of that round; nothing once the round is gone.
void GoHomeFrom(const BaseGameController* logic);
// A challenge round was played to its end.
void RecordPlayed();
// The daily progress of the mode: the round's score.
void ReportScoreProgress(GameType type);
// The score challenges' end check, read as the merges settle: their progress is reported and the
// score and gem marks taken.
struct ScoreCheck {
    bool scoreReached = false;
    bool gemReached = false;
};
ScoreCheck CheckScore(GameType type, int limitScore);
// One frame later: a full board loses, even when the same placement reached the target.
EMachineState NextAfterScore(const BaseGameController& logic, ScoreCheck check);
// The win banner, whose close runs onClose.
void OpenWinBanner(std::function<void()> onClose);
// The seconds the grey-out takes before the game-over page: 1 plus 0.05 per die on the board.
float GreyOutTime(const BaseGameController& logic);
void OpenGameOver(const LimitGameOverPanelData& data);

}  // namespace ChallengeSteps

}  // namespace quell
