#include "meta/panels/GameOverPanel.h"

#include <string>

#include "core/async/AsyncProcessorManager.h"
#include "core/audio/AudioManager.h"
#include "core/scene/SceneUtils.h"
#include "data/records/GameRecorder.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"

namespace quell {

void GameOverPanel::OnInit() {
    StandInPanel::OnInit();
    BindClick("Button_NewGame", &GameOverPanel::ClickButtonNewGame);
    BindClick("Button_Challenge", &GameOverPanel::ClickButtonChallenge);
}

void GameOverPanel::OnRefresh(const std::any& args) {
    AudioManager::Instance().PlaySound("gameover");
    if (const auto* given = std::any_cast<GameOverPanelData>(&args))
        panelData = *given;
    else
        panelData = GameOverPanelData();
    SetText("Text_Score", SceneUtils::FormatNumble(panelData.score));
    SetText("Text_Info", "You've reached " + std::to_string(panelData.reachScoreCount) + " score goal" +
                             (panelData.reachScoreCount < 2 ? "" : "s") + "!");
    DotRound(DotDefine::gameover, true);
    SetText("Text_TopScore", "TOP: " + SceneUtils::FormatNumble(panelData.HighestScore));

    SetVisible("NewRecord", false);
    if (panelData.RecordBroke && panelData.score >= kRecordBadgeScore) {
        engine::Ref<UIController> self(this);
        AsyncProcessorManager::AddTimeProcessor(0.25f, [self] {
            if (auto* page = dynamic_cast<GameOverPanel*>(self.get())) page->SetVisible("NewRecord", true);
        });
    }

    DotManager& dots = DotManager::Instance();
    if (!dots.UnlockChallenge() &&
        ChallengeManager::Instance().GetHighestScoreRecord() >= kChallengeUnlockScore)
        dots.SetUnlockChallenge(true);
    SetVisible("ChallengeLock", !dots.UnlockChallenge());
    StandInPanel::OnRefresh(args);
}

void GameOverPanel::ClickButtonNewGame() {
    CloseSelf();
    if (CurrentGameType() == GameType::MainGame) DotRound(DotDefine::newGame, false);
    if (panelData.onComform) {
        auto onComform = panelData.onComform;
        onComform();
    }
}

void GameOverPanel::ClickButtonChallenge() {
    if (!DotManager::Instance().UnlockChallenge()) return;
    CloseSelf();
    if (panelData.onChallenge) {
        auto onChallenge = panelData.onChallenge;
        onChallenge();
    }
}

void GameOverPanel::DotRound(std::string_view name, bool withStartShape) const {
    const DotManager& dots = DotManager::Instance();
    const GameRecorder* recorder = CurrentRecorder();
    auto group = DotFactory::GetParamGroup();
    group->SetInt("CohortRound", dots.GetCohortRound())
        .SetInt("CohortDay", dots.GetAnalyseDays())
        .SetInt("CurrentScore", panelData.score)
        .SetInt("RotateNum", recorder ? recorder->rotateNum : 0)
        .SetInt("MergeNum", recorder ? recorder->mergeNum : 0)
        .SetInt("GameType", static_cast<int>(CurrentGameType()))
        .SetInt("ShapeType", dots.gameView().shapeType())
        .SetInt("EasyLevel", recorder ? recorder->easyLevel : dots.gameView().easyLevel())
        .SetInt("DiceStep", recorder ? recorder->diceStep : 0);
    if (withStartShape) group->SetInt("StartShape", dots.gameView().startShape());
    DotManager::Dot(name, std::move(group));
}

}  // namespace quell
