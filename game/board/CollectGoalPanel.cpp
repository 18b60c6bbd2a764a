/*
 * Shows a banner that closes itself after kShowTime. OnRefresh first turns the parts on, then
 * applies a count passed in the arguments, and last lets the current game type override what is
 * visible and choose the icon. The close timer's id is kept so that a second refresh or an early
 * close can cancel it.
 */
#include "game/board/CollectGoalPanel.h"

#include <optional>
#include <string>

#include "core/audio/AudioManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/ChallengePageTools.h"
#include "game/board/ShowNode.h"
#include "game/board/SpriteGetter.h"
#include "game/machine/MachineDefine.h"
#include "game/startup/PlayLogic.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

void CollectGoalPanel::OnRefresh(const std::any& args) {
    UIPageRelateView::OnRefresh(args);
    AudioManager::Instance().PlaySound("reached_score");
    // A banner opened again while shown keeps its full time.
    AsyncProcessorManager::RemoveProcessor(closeTimer_);
    closeTimer_ = PageTools::After(this, kShowTime, &CollectGoalPanel::CloseSelf);

    ShowNode(view->Icon, true);
    ShowNode(view->Text, true);
    ShowNode(view->Chain, true);
    // The pointer form of any_cast gives null for empty arguments or another type, so only an
    // exact int counts; 5 shows as x5 with the icon and chain hidden.
    if (const int* count = std::any_cast<int>(&args)) {
        ShowNode(view->Icon, false);
        ShowNode(view->Chain, false);
        if (engine::Text* text = view->Text.get()) text->SetText("x" + std::to_string(*count));
    }
    // Must follow the count step: in an over-max round with a count of 5 the icon hidden above
    // comes back beside x5, while a chain round hides the text again.
    switch (PlayLogic::Instance().CurrentType()) {
        case GameType::Mini_Chain:
            ShowNode(view->Icon, false);
            ShowNode(view->Text, false);
            ShowNode(view->Chain, true);
            break;
        case GameType::Mini_OverMax: {
            const DailyChallengeManager& daily = DailyChallengeManager::Instance();
            const std::optional<DailyData> data = daily.GetDailyData(daily.NowOverMaxIndex);
            ShowNode(view->Icon, true);
            // Without daily data the icon falls back to the die of value 7.
            if (engine::Image* icon = view->Icon.get())
                icon->SetSprite(SpriteGetter::GetDiceSprite(data ? static_cast<int>(data->maxValue) : 7,
                                                            GameType::Mini_OverMax, false, false));
            break;
        }
        case GameType::Mini_Collect:
            ShowNode(view->Icon, true);
            if (engine::Image* icon = view->Icon.get())
                icon->SetSprite(SpriteGetter::GetDiceSprite(MachineDefine::COLLECT_NUMBER,
                                                            GameType::Mini_Collect, false, false));
            break;
        default:
            break;
    }
}

void CollectGoalPanel::CloseSelf() {
    UIPageManager::Instance().ClosePage(ID());
}

void CollectGoalPanel::OnClose() {
    AsyncProcessorManager::RemoveProcessor(closeTimer_);
    UIPageRelateView::OnClose();
}

}  // namespace quell
