/*
 * Rolls one booster for a sign-in day and hands it out once or, after a rewarded video, twice.
 * OnRefresh stores the day and the booster, and both buttons end in Take, which grants exactly
 * those stored values. OnRefresh therefore has to run before a button is used.
 */
#include "meta/challenges/DailyChallengeRewardPanel.h"

#include <string>

#include "core/random/SharedRandom.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/ChallengePageTools.h"
#include "game/board/SpriteGetter.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

void DailyChallengeRewardPanel::OnInit() {
    UIPageRelateView::OnInit();
    PageTools::OnClick(view->Button_Collect.get(), this, &DailyChallengeRewardPanel::Collect);
    PageTools::OnClick(view->Button_Double.get(), this, &DailyChallengeRewardPanel::Double);
}

void DailyChallengeRewardPanel::OnRefresh(const std::any& args) {
    UIPageRelateView::OnRefresh(args);
    const int* day = std::any_cast<int>(&args);
    // An argument that is not an int leaves the day at 0.
    _day = day ? *day : 0;
    // Undo, hammer or magnet.
    _propId = static_cast<EPropType>(SharedRandom::Get().Range(1, 4));
    if (engine::Image* icon = view->PropIcon.get()) icon->SetSprite(SpriteGetter::GetItemIcon(_propId));
    if (engine::Text* text = view->TextDay.get()) text->SetText(std::to_string(_day));
}

// The grant's result is not looked at, so ChallengesPanel opens even when the day was already
// collected.
void DailyChallengeRewardPanel::Take(int multiplier) {
    UIPageManager::Instance().ClosePage(ID());
    DailyChallengeManager::Instance().GrantSigningReward(_day, {_propId}, multiplier);
    UIPageManager::Instance().OpenPage("ChallengesPanel");
}

void DailyChallengeRewardPanel::Collect() {
    Take(1);
}

void DailyChallengeRewardPanel::Double() {
    // The captured Ref keeps the page object alive until the video reports back.
    engine::Ref<UIController> self(this);
    AdManager::Instance().PlayRv(ERVType::None, [self](bool success) {
        auto* page = dynamic_cast<DailyChallengeRewardPanel*>(self.get());
        if (!success || !page) return;
        // Read before Take closes the page, for the analytics event below.
        const int day = page->_day;
        page->Take(2);
        auto group = DotFactory::GetParamGroup();
        group->SetInt("sign_day", day);
        DotManager::Dot(DotDefine::RV_double_signin, std::move(group));
    });
}

}  // namespace quell
