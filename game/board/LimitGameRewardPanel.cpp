/*
 * Draws a pair of boosters, shows them and adds them to the player's items once or twice over.
 * OnRefresh stores the argument and a fresh draw, and Grant later pays out that stored draw, so
 * the player gets what was on screen. The plain button grants straight away, while the double
 * button grants only from the callback of a successful video.
 */
#include "game/board/LimitGameRewardPanel.h"

#include <glm/vec3.hpp>

#include "core/random/SharedRandom.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/board/ChallengePageTools.h"
#include "game/board/ShowNode.h"
#include "game/board/SpriteGetter.h"
#include "game/controllers/BaseGameController.h"
#include "game/controllers/ItemsManager.h"
#include "game/startup/PlayLogic.h"
#include "services/ads/AdManager.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

namespace {

// Activates the node as well, since the one-reward layout may have hidden it on an earlier
// refresh.
void SetPicture(engine::Image* image, const LimitGameRewardPanel::Reward& reward, glm::vec3 at) {
    if (!image) return;
    image->SetSprite(SpriteGetter::GetItemIcon(reward.itemType));
    image->gameObject().transform().SetLocalPosition(at);
    image->gameObject().SetActive(true);
}

}  // namespace

std::vector<LimitGameRewardPanel::Reward> LimitGameRewardPanel::DrawRewards() {
    // A draw of 1 gives the magnet, anything else the undo.
    const bool magnet = SharedRandom::Get().Range(0, 2) == 1;
    return {{EPropType::Hammer, 1}, {magnet ? EPropType::Magnet : EPropType::Undo, 1}};
}

void LimitGameRewardPanel::OnInit() {
    UIPageRelateView::OnInit();
    PageTools::OnClick(view->Button_Close.get(), this, &LimitGameRewardPanel::ClickClose);
    PageTools::OnClick(view->Button_Collect.get(), this, &LimitGameRewardPanel::OnCollect);
    PageTools::OnClick(view->Button_CollectDouble.get(), this, &LimitGameRewardPanel::OnCollectDouble);
}

void LimitGameRewardPanel::OnRefresh(const std::any& args) {
    UIPageRelateView::OnRefresh(args);
    const auto* given = std::any_cast<LimitGameRewardPanelData>(&args);
    // An argument of another type clears data, and Grant then has no callback to run.
    data = given ? std::optional<LimitGameRewardPanelData>(*given) : std::nullopt;
    rewards = DrawRewards();
    // One reward sits in the centre without the plus node; otherwise two sit 200 units either side
    // of it. The second layout reads rewards[1], so the list must never be empty.
    if (rewards.size() == 1) {
        ShowNode(view->Add, false);
        ShowNode(view->Image_Item2, false);
        SetPicture(view->Image_Item1.get(), rewards[0], glm::vec3(0.0f));
    } else {
        ShowNode(view->Add, true);
        SetPicture(view->Image_Item1.get(), rewards[0], glm::vec3(-200.0f, 0.0f, 0.0f));
        SetPicture(view->Image_Item2.get(), rewards[1], glm::vec3(200.0f, 0.0f, 0.0f));
    }
}

// Multiplies each count, so a hammer of 1 with times 2 adds 2. The page is closed before onClose
// runs, so a page opened by the callback comes after this one has been told to close.
void LimitGameRewardPanel::Grant(int times) {
    for (const Reward& reward : rewards)
        ItemsManager::Instance().AddProp(reward.itemType, reward.count * times);
    UIPageManager::Instance().ClosePage(ID());
    // A copy keeps the callback alive should it cause data to be replaced.
    std::optional<LimitGameRewardPanelData> taken = data;
    if (taken && taken->onClose) taken->onClose();
}

// Only crowded and time-limit rounds report an event; the grant happens for every type.
void LimitGameRewardPanel::OnCollect() {
    const GameType type = PlayLogic::Instance().CurrentType();
    if (type == GameType::Mini_Crowded) {
        auto group = DotFactory::GetParamGroup();
        const BaseGameController* round = PlayLogic::Instance().Controller();
        group->SetInt("ShapeType", round ? round->GetShapeType() : 0);
        DotManager::Dot(DotDefine::collectrewards_hard, std::move(group));
    } else if (type == GameType::Mini_TimeLimit) {
        DotManager::Dot(DotDefine::collectrewards_timemode);
    }
    Grant(1);
}

void LimitGameRewardPanel::OnCollectDouble() {
    const ERVType kind = PlayLogic::Instance().CurrentType() == GameType::Mini_TimeLimit
                             ? ERVType::DoubleTimeMode
                             : ERVType::DoubleHard;
    // The video ends later, when the page may be gone, so the callback holds a reference and
    // checks it instead of using this.
    engine::Ref<UIController> self(this);
    AdManager::Instance().PlayRv(kind, [self](bool success) {
        auto* page = dynamic_cast<LimitGameRewardPanel*>(self.get());
        // A failed video grants nothing and leaves the page open.
        if (success && page) page->Grant(2);
    });
}

// Leaves without granting the rewards or running onClose.
void LimitGameRewardPanel::ClickClose() {
    UIPageManager::Instance().ClosePage(ID());
}

}  // namespace quell
