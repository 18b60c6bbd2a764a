/*
 * Shows the score banner and reports the score to analytics. A refresh restarts the closing timer,
 * then writes the score and plays the fireworks if it was given an int, and finally sends the
 * score's events. The events carry the state of the current round, gathered by one helper.
 */
#include "meta/panels/AchievedScorePanel.h"

#include <string>

#include "core/scene/SceneUtils.h"
#include "data/records/GameRecorder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/rules/EffectComponent.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"

namespace quell {

namespace {

// The round's parameters of the score-level events, "level" only when asked.
DotParamGroupPtr RoundParams(int score, bool withLevel) {
    // A round without a recorder still reports its counters, as 0, so the group has the same keys
    // either way.
    const DotManager& dots = DotManager::Instance();
    const GameRecorder* recorder = panel::CurrentRecorder();
    auto group = DotFactory::GetParamGroup();
    group->SetInt("CohortRound", dots.GetCohortRound()).SetInt("CohortDay", dots.GetAnalyseDays());
    if (withLevel) group->SetInt("level", score);
    group->SetInt("GameType", static_cast<int>(panel::CurrentGameType()))
        .SetInt("ShapeType", dots.gameView().shapeType())
        .SetInt("EasyLevel", recorder ? recorder->easyLevel : 0)
        .SetInt("MergeNum", recorder ? recorder->mergeNum : 0)
        .SetInt("RotateNum", recorder ? recorder->rotateNum : 0)
        .SetInt("DiceStep", recorder ? recorder->diceStep : 0);
    return group;
}

}  // namespace

void AchievedScorePanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Text = panel::Bind<engine::Text>(mono, "Text");
    FirewokEffect = panel::Bind<EffectComponent>(mono, "FirewokEffect");
    Body = panel::BindNode(mono, "Body");
}

// The timer restarts first, so a second score arriving while the banner is up gets the full time
// again. The pointer form of any_cast gives null for another type instead of throwing; the panel
// then keeps its old text and sends no event.
void AchievedScorePanel::OnRefresh(const std::any& args) {
    close_.Restart(*this, kShowSeconds);
    if (const int* score = std::any_cast<int>(&args)) {
        panel::SetText(view->Text, SceneUtils::FormatNumble(*score));
        if (EffectComponent* fireworks = view->FirewokEffect.get()) {
            fireworks->gameObject().SetActive(true);
            // The effect learns its emitters once; the pooled effects do it as they are made.
            if (!fireworksReady_) fireworksReady_ = fireworks->UpdateComponent();
            fireworks->Play();
        }
        DotScoreLevel(*score);
    }
    UIPageRelateView::OnRefresh(args);
}

// The common event goes out for any score; the one named after the score depends on its range.
// 9000 sends "level9000" with the round's parameters, 12000 sends "level12000" bare, 40500 goes
// through the template call, and 40501 adds nothing.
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
