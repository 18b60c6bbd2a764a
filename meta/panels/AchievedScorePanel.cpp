#include "meta/panels/AchievedScorePanel.h"

#include <string>

#include "core/scene/SceneUtils.h"
#include "data/records/GameRecorder.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"

namespace quell {

namespace {

// The round's parameters of the score-level events, "level" only when asked.
DotParamGroupPtr RoundParams(int score, bool withLevel) {
    const DotManager& dots = DotManager::Instance();
    const GameRecorder* recorder = StandInPanel::CurrentRecorder();
    auto group = DotFactory::GetParamGroup();
    group->SetInt("CohortRound", dots.GetCohortRound()).SetInt("CohortDay", dots.GetAnalyseDays());
    if (withLevel) group->SetInt("level", score);
    group->SetInt("GameType", static_cast<int>(StandInPanel::CurrentGameType()))
        .SetInt("ShapeType", dots.gameView().shapeType())
        .SetInt("EasyLevel", recorder ? recorder->easyLevel : 0)
        .SetInt("MergeNum", recorder ? recorder->mergeNum : 0)
        .SetInt("RotateNum", recorder ? recorder->rotateNum : 0)
        .SetInt("DiceStep", recorder ? recorder->diceStep : 0);
    return group;
}

}  // namespace

void AchievedScorePanel::OnRefresh(const std::any& args) {
    CloseAfter(2.0f);
    if (const int* score = std::any_cast<int>(&args)) {
        SetText("Text", SceneUtils::FormatNumble(*score));
        DotScoreLevel(*score);
    }
    StandInPanel::OnRefresh(args);
}

void AchievedScorePanel::DotScoreLevel(int score) {
    DotManager::Dot(DotDefine::levelx, RoundParams(score, true));
    const std::string levelName = "level" + std::to_string(score);
    if (score <= 9000)
        DotManager::Dot(levelName, RoundParams(score, false));
    else if (score <= 12000)
        DotManager::Dot(levelName);
    else if (score <= 40500)
        DotManager::DotTemplate(DotDefine::levelx, levelName);
}

}  // namespace quell
