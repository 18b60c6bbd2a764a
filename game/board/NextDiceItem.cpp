#include "game/board/NextDiceItem.h"

#include "core/events/EventManager.h"
#include "data/records/GameRecorder.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/board/MachinePanelX.h"
#include "game/controllers/BaseGameController.h"
#include "game/controllers/ItemsManager.h"
#include "game/startup/PlayLogic.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"

namespace quell {

void NextDiceItem::Awake() {
    EventManager::AddEventListener(ON_MACHINE_FSM_READY, this, &NextDiceItem::OnMachineReady);
    listening_ = true;
}

void NextDiceItem::OnDestroy() {
    if (listening_)
        EventManager::RemoveEventListener(ON_MACHINE_FSM_READY, this, &NextDiceItem::OnMachineReady);
    listening_ = false;
}

void NextDiceItem::OnMachineReady() {
    canProp = true;
}

void NextDiceItem::OnPointerClick(engine::PointerEventData& /*event*/) {
    OnClick();
}

void NextDiceItem::OnPointerDown(engine::PointerEventData& /*event*/) {
    engine::Transform& t = gameObject().transform();
    engine::tweens::Kill(&t);
    engine::tweens::Scale(t, 1.2f, 0.15f);
}

void NextDiceItem::OnPointerUp(engine::PointerEventData& /*event*/) {
    engine::Transform& t = gameObject().transform();
    engine::tweens::Kill(&t);
    engine::tweens::Scale(t, 1.0f, 0.15f);
}

void NextDiceItem::OnClick() {
    if (!canProp) return;
    BaseGameController* ctrl = MachinePanelX::controller();
    // A booster waits for the board to rest, like a drop does.
    if (!ctrl || !ctrl->IsAcceptingBoardActions()) return;
    ItemsManager& items = ItemsManager::Instance();
    if (items.GetCount(EPropType::NextDice) < 1) return;
    items.UseProp(EPropType::NextDice, 1);

    const int nextScore = AchievementManager::Instance().nextScore;
    const int gameType = static_cast<int>(PlayLogic::Instance().CurrentType());
    auto nextDice = DotFactory::GetParamGroup();
    nextDice->SetInt("NextScore", nextScore).SetInt("GameType", gameType);
    DotManager::Dot("nextdice", std::move(nextDice));

    const DotManager& dots = DotManager::Instance();
    const GameRecorder* recorder = ctrl->Recorder();
    auto use = DotFactory::GetParamGroup();
    use->SetInt("CohortRound", dots.GetCohortRound())
        .SetInt("CohortDay", dots.GetAnalyseDays())
        .SetInt("NextScore", nextScore)
        .SetInt("GameType", gameType)
        .SetInt("booster", static_cast<int>(EPropType::NextDice))
        .SetInt("EasyLevel", recorder ? recorder->easyLevel : 0)
        .SetInt("UseStep", recorder ? recorder->diceStep : 0)
        .SetInt("UseTotal", ChallengeManager::Instance().GetTotalPropUsed());
    DotManager::Dot("usebooster", std::move(use));

    ctrl->RefreshHandDices();
}

}  // namespace quell
