/*
 * Shows the result of a finished challenge round and hands its two buttons back to the callbacks
 * its opener supplied. OnRefresh copies the argument into data, picks one of three layouts by game
 * type and starts the animations. The button handlers read the same data later, run the matching
 * callback if there is one and close the page last. Restarting also sends an analytics event
 * between the two.
 */
#include "game/board/LimitGameOverPanel.h"

#include <fmt/core.h>

#include "core/assets/AtlasManager.h"
#include "core/scene/SceneUtils.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/ChallengePageTools.h"
#include "game/board/ShowNode.h"
#include "game/controllers/GameControllerCollect.h"
#include "game/machine/MachineDefine.h"
#include "game/rules/EffectDefine.h"
#include "game/rules/EffectManager.h"
#include "game/rules/MatObject.h"
#include "game/startup/PlayLogic.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"
#include "ui/effects/UGUIFlowlight.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

namespace {

// What "TargetNumber" reports when today's list has no entry for the game type.
constexpr int kNoTarget = 0;

}  // namespace

void LimitGameOverPanel::OnInit() {
    UIPageRelateView::OnInit();
    PageTools::OnClick(view->Button_Home.get(), this, &LimitGameOverPanel::OnHome);
    PageTools::OnClick(view->Button_Restart.get(), this, &LimitGameOverPanel::OnRestart);
    if (UGUIFlowlight* light = view->ButtonEffect.get()) {
        // With no material from the manager the effect keeps the one it has.
        if (MatObject* mat = EffectManager::Instance().GetMat(MatDefine::LIGHT_FLOW)) light->SetMat(mat->mat);
    }
}

void LimitGameOverPanel::OnRefresh(const std::any& args) {
    UIPageRelateView::OnRefresh(args);
    // The pointer form of any_cast gives null instead of throwing when args is empty or holds
    // another type. data is then cleared, so callbacks of an earlier opening can't run.
    const auto* given = std::any_cast<LimitGameOverPanelData>(&args);
    data = given ? std::optional<LimitGameOverPanelData>(*given) : std::nullopt;
    const GameType type = data ? data->GameType : GameType::MainGame;
    if (type == GameType::Mini_Collect) {
        // Each branch sets both nodes, because an earlier refresh may have left the other layout
        // showing.
        ShowNode(view->Collect, true);
        ShowNode(view->Text_Score, false);
        if (engine::Image* icon = view->Icon.get())
            icon->SetSprite(AtlasManager::Instance().GetSprite(
                "Dice_Emoji",
                fmt::format("Dice{0}_{1}", MachineDefine::COLLECT_NUMBER, GameControllerCollect::s_EmojiId)));
    } else if (type == GameType::Mini_Chain) {
        ShowNode(view->Collect, true);
        ShowNode(view->Text_Score, false);
        // The count comes from the manager, not from the argument: 5 reads " x 5".
        if (engine::Text* text = view->Text.get())
            text->SetText(" x " + std::to_string(DailyChallengeManager::Instance().ChainMaxNum));
        // ChainIce only lends its sprite here; without it the icon keeps its present picture.
        if (engine::Image* icon = view->Icon.get(); icon && view->ChainIce.get())
            icon->SetSprite(view->ChainIce->sprite());
    } else {
        ShowNode(view->Collect, false);
        ShowNode(view->Text_Score, true);
        if (engine::Text* score = view->Text_Score.get())
            score->SetText(SceneUtils::FormatNumble(data ? data->score : 0));
    }
    if (engine::Animator* animator = view->AnimatorFail.get()) animator->SetTrigger("play");
    if (UGUIFlowlight* light = view->ButtonEffect.get()) light->PlayLoopAnim(0.5f, 3.0f, 1.0f, {});
}

// The result is the index OnRestart passes to GetDailyData. Types 4 and 6, for example, have none.
std::optional<int> LimitGameOverPanel::ChallengeEntryOf(int reallyGameType) {
    switch (reallyGameType) {
        case 1:
            return 0;
        case 2:
            return 1;
        case 3:
            return 2;
        case 5:
            return 3;
        case 67:
        case 68:
        case 69:
            // 67, 68 and 69 become 4, 5 and 6, filling the gap between 3 and 7.
            return reallyGameType - 63;
        case 7:
            return 7;
        default:
            return std::nullopt;
    }
}

void LimitGameOverPanel::OnRestart() {
    // The callback runs from a copy, so it stays alive even if it causes data to be replaced.
    std::optional<LimitGameOverPanelData> taken = data;
    if (taken && taken->OnRestart) taken->OnRestart();
    // Read after the callback, so the event carries the type PlayLogic reports at that point.
    const int really = PlayLogic::Instance().GetReallyCurrentGameType();
    int target = kNoTarget;
    if (const std::optional<int> entry = ChallengeEntryOf(really)) {
        if (const std::optional<DailyData> daily = DailyChallengeManager::Instance().GetDailyData(*entry))
            target = static_cast<int>(daily->maxValue);
    }
    auto group = DotFactory::GetParamGroup();
    group->SetInt("gameType", really).SetInt("TargetNumber", target);
    DotManager::Dot(DotDefine::dc_restart_gameover, std::move(group));
    UIPageManager::Instance().ClosePage(ID());
}

void LimitGameOverPanel::OnHome() {
    // Copied for the same reason as in OnRestart.
    std::optional<LimitGameOverPanelData> taken = data;
    if (taken && taken->OnHome) taken->OnHome();
    UIPageManager::Instance().ClosePage(ID());
}

}  // namespace quell
