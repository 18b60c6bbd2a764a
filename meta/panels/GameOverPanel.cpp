/*
 * Fills the round-end page from its GameOverPanelData argument and hands the player's choice back
 * through the two callbacks in that data. OnRefresh stores the argument first, since the texts,
 * the analytics event and both click handlers read panelData afterwards. The record badge appears
 * later through a timer whose id stays in badgeTask_, so a new opening can remove it. The
 * challenge lock follows a flag kept in DotManager, which OnRefresh sets and the challenge button
 * checks.
 */
#include "meta/panels/GameOverPanel.h"

#include <string>

#include "core/async/AsyncProcessorManager.h"
#include "core/audio/AudioManager.h"
#include "core/scene/SceneUtils.h"
#include "data/records/GameRecorder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/rules/EffectDefine.h"
#include "game/rules/EffectManager.h"
#include "game/rules/MatObject.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"
#include "ui/effects/UGUIFlowlight.h"

namespace quell {

void GameOverPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Button_NewGame = panel::Bind<engine::Button>(mono, "Button_NewGame");
    Text_Score = panel::Bind<engine::Text>(mono, "Text_Score");
    Button_Challenge = panel::Bind<engine::Button>(mono, "Button_Challenge");
    Text_TopScore = panel::Bind<engine::Text>(mono, "Text_TopScore");
    Text_Info = panel::Bind<engine::Text>(mono, "Text_Info");
    NewRecord = panel::BindNode(mono, "NewRecord");
    ButtonEffect = panel::Bind<UGUIFlowlight>(mono, "ButtonEffect");
    ButtonEffect2 = panel::Bind<UGUIFlowlight>(mono, "ButtonEffect2");
    ChallengeLock = panel::BindNode(mono, "ChallengeLock");
}

void GameOverPanel::OnInit() {
    UIPageRelateView::OnInit();
    panel::OnClick(view->Button_NewGame.get(), this, &GameOverPanel::ClickButtonNewGame);
    panel::OnClick(view->Button_Challenge.get(), this, &GameOverPanel::ClickButtonChallenge);
}

void GameOverPanel::InitButtonEffect(const engine::Ref<UGUIFlowlight>& effect) {
    UGUIFlowlight* light = effect.get();
    if (!light) return;
    // No material from the manager leaves the light with whatever material it already has.
    if (MatObject* mat = EffectManager::Instance().GetMat(MatDefine::LIGHT_FLOW)) light->SetMat(mat->mat);
}

// 1 gives "You've reached 1 score goal!" and 2 gives "You've reached 2 score goals!".
std::string GameOverPanel::InfoText(int reachScoreCount) {
    return "You've reached " + std::to_string(reachScoreCount) + " score goal" +
           (reachScoreCount < 2 ? "" : "s") + "!";
}

void GameOverPanel::OnRefresh(const std::any& args) {
    AudioManager::Instance().PlaySound("gameover");
    // An argument of another type, or none, resets the data, so scores and callbacks of an earlier
    // round can't carry over.
    if (const auto* given = std::any_cast<GameOverPanelData>(&args))
        panelData = *given;
    else
        panelData = GameOverPanelData();
    panel::SetText(view->Text_Score, SceneUtils::FormatNumble(panelData.score));
    panel::SetText(view->Text_Info, InfoText(panelData.reachScoreCount));
    DotRound(DotDefine::gameover, true);
    panel::SetText(view->Text_TopScore, "TOP: " + SceneUtils::FormatNumble(panelData.HighestScore));

    panel::SetActive(view->NewRecord, false);
    // An earlier opening's badge must not show on this one.
    if (badgeTask_ != 0) AsyncProcessorManager::RemoveProcessor(badgeTask_);
    badgeTask_ = 0;
    // Both conditions must hold: a broken record at 799 shows no badge, at 800 it does.
    if (panelData.RecordBroke && panelData.score >= kRecordBadgeScore) {
        // The timer holds a handle to the page, so firing after the page is gone does nothing. The
        // id is cleared on firing so that the next opening doesn't remove a finished task.
        engine::Ref<UIController> self(this);
        badgeTask_ = AsyncProcessorManager::AddTimeProcessor(kRecordBadgeDelay, [self] {
            auto* page = dynamic_cast<GameOverPanel*>(self.get());
            if (!page) return;
            page->badgeTask_ = 0;
            panel::SetActive(page->view->NewRecord, true);
        });
    }

    // The page's first showing comes before its node set-up ends.
    if (!effectsReady_) {
        effectsReady_ = true;
        InitButtonEffect(view->ButtonEffect);
        InitButtonEffect(view->ButtonEffect2);
    }
    for (const auto* effect : {&view->ButtonEffect, &view->ButtonEffect2})
        if (UGUIFlowlight* light = effect->get()) light->PlayLoopAnim(0.5f, 3.0f, 1.0f, {});

    DotManager& dots = DotManager::Instance();
    // The unlock is one-way here: a best score of 1500 sets the flag, and later openings skip the
    // comparison.
    if (!dots.UnlockChallenge() &&
        ChallengeManager::Instance().GetHighestScoreRecord() >= kChallengeUnlockScore)
        dots.SetUnlockChallenge(true);
    panel::SetActive(view->ChallengeLock, !dots.UnlockChallenge());
    UIPageRelateView::OnRefresh(args);
}

void GameOverPanel::ClickButtonNewGame() {
    panel::Close(*this);
    if (panel::CurrentGameType() == GameType::MainGame) DotRound(DotDefine::newGame, false);
    // The local copy keeps the callback alive while it runs, even if it reopens this page and
    // panelData is replaced.
    if (auto onComform = panelData.onComform) onComform();
}

void GameOverPanel::ClickButtonChallenge() {
    // Until the unlock a tap is ignored and the page stays open.
    if (!DotManager::Instance().UnlockChallenge()) return;
    panel::Close(*this);
    if (auto onChallenge = panelData.onChallenge) onChallenge();
}

void GameOverPanel::DotRound(std::string_view name, bool withStartShape) const {
    const DotManager& dots = DotManager::Instance();
    // Without a recorder the round's counts go out as 0 and EasyLevel comes from the game view
    // instead.
    const GameRecorder* recorder = panel::CurrentRecorder();
    auto group = DotFactory::GetParamGroup();
    group->SetInt("CohortRound", dots.GetCohortRound())
        .SetInt("CohortDay", dots.GetAnalyseDays())
        .SetInt("CurrentScore", panelData.score)
        .SetInt("RotateNum", recorder ? recorder->rotateNum : 0)
        .SetInt("MergeNum", recorder ? recorder->mergeNum : 0)
        .SetInt("GameType", static_cast<int>(panel::CurrentGameType()))
        .SetInt("ShapeType", dots.gameView().shapeType())
        .SetInt("EasyLevel", recorder ? recorder->easyLevel : dots.gameView().easyLevel())
        .SetInt("DiceStep", recorder ? recorder->diceStep : 0);
    if (withStartShape) group->SetInt("StartShape", dots.gameView().startShape());
    DotManager::Dot(name, std::move(group));
}

}  // namespace quell
