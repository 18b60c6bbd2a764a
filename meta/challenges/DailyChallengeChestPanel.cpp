/*
 * Shows the opening of the sign-in chest and pays out its three boosters. OnRefresh rebuilds the
 * icons, shuffles the item list and blocks input; ShowBonus reveals the icons after kOpenTime and
 * lifts the block. Collect then grants the items once, and Double grants two of each after a
 * rewarded video. Both pay through DailyChallengeManager, which refuses a second payout for the
 * same day, and then close the page.
 */
#include "meta/challenges/DailyChallengeChestPanel.h"

#include <vector>

#include "core/log/QLog.h"
#include "core/random/SharedRandom.h"
#include "engine/resources/TemplateClone.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/board/ChallengePageTools.h"
#include "game/board/ShowNode.h"
#include "game/board/SpriteGetter.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

namespace {

// Both the icons and the granted items come from this list. itemIds has three slots filled by
// drawing without repeats, so the list needs at least three kinds.
constexpr EPropType kKinds[] = {EPropType::Undo, EPropType::Hammer, EPropType::Magnet};

}  // namespace

void DailyChallengeChestPanel::OnInit() {
    UIPageRelateView::OnInit();
    PageTools::OnClick(view->Button_Collect.get(), this, &DailyChallengeChestPanel::Collect);
    PageTools::OnClick(view->Button_Double.get(), this, &DailyChallengeChestPanel::Double);
}

void DailyChallengeChestPanel::OnRefresh(const std::any& args) {
    UIPageRelateView::OnRefresh(args);
    engine::GameObject* root = view->BonusRoot.get();
    engine::GameObject* icon = view->PropIcon.get();
    if (root) {
        // The pointers are copied first because DestroyImmediate changes the child list while it
        // would be walked. Clearing the old icons keeps a reopened page from showing them twice.
        std::vector<engine::GameObject*> old;
        for (const auto& child : root->children()) old.push_back(child.get());
        for (engine::GameObject* child : old) engine::DestroyImmediate(child);
        for (EPropType kind : kKinds) {
            if (!icon) break;
            // PropIcon serves as the template; each copy gets its own sprite and is switched on.
            engine::GameObject* copy = engine::Instantiate(*icon, *root);
            if (auto* image = copy->GetComponent<engine::Image>())
                image->SetSprite(SpriteGetter::GetItemIcon(kind));
            copy->SetActive(true);
        }
    }
    // Draws without repeats by removing each pick from what is left. The upper bound of Range is
    // exclusive, so the last draw is from 0 to 0. Draws of 1, 0, 0 give Hammer, Undo, Magnet. The
    // order varies, but each kind appears once.
    std::vector<EPropType> left(std::begin(kKinds), std::end(kKinds));
    for (EPropType& slot : itemIds) {
        const int at = SharedRandom::Get().Range(0, static_cast<int>(left.size()));
        slot = left[static_cast<std::size_t>(at)];
        left.erase(left.begin() + at);
    }
    // Collect and Double ignore clicks while this is set; ShowBonus clears it after kOpenTime.
    inAnim = true;
    ShowNode(view->ParticleOpenBox, false);
    if (engine::CanvasGroup* group = root ? root->GetComponent<engine::CanvasGroup>() : nullptr)
        group->SetAlpha(0.0f);
    PageTools::After(this, kOpenTime, &DailyChallengeChestPanel::ShowBonus);
    for (engine::Button* button : {view->Button_Collect.get(), view->Button_Double.get()}) {
        if (!button) continue;
        engine::Transform& t = button->gameObject().transform();
        // The buttons grow to full size in 0.5 seconds, well before the 1.5 seconds are over, so
        // inAnim is what holds back early clicks.
        t.SetLocalScale(glm::vec3(0.0f));
        engine::tweens::Scale(t, 1.0f, 0.5f);
    }
}

void DailyChallengeChestPanel::ShowBonus() {
    engine::GameObject* root = view->BonusRoot.get();
    if (engine::CanvasGroup* group = root ? root->GetComponent<engine::CanvasGroup>() : nullptr)
        engine::tweens::Fade(*group, 1.0f, 0.5f);
    ShowNode(view->ParticleOpenBox, true);
    inAnim = false;
}

void DailyChallengeChestPanel::Collect() {
    if (inAnim) return;
    QLog::Log("Click collect button!");
    DailyChallengeManager::Instance().GrantSigningReward(kChestDay, {itemIds.begin(), itemIds.end()}, 1);
    UIPageManager::Instance().ClosePage(ID());
}

void DailyChallengeChestPanel::Double() {
    if (inAnim) return;
    QLog::Log("Click double button!");
    // The video ends later, when the page may be gone. The callback therefore goes through this
    // reference and the cast, which yields null for a destroyed page, and then does nothing.
    engine::Ref<UIController> self(this);
    AdManager::Instance().PlayRv(ERVType::SigningReward, [self](bool success) {
        auto* page = dynamic_cast<DailyChallengeChestPanel*>(self.get());
        // After a failed video the page stays open, so the player can still collect the single
        // reward or try again.
        if (!success || !page) return;
        DailyChallengeManager::Instance().GrantSigningReward(kChestDay,
                                                             {page->itemIds.begin(), page->itemIds.end()}, 2);
        UIPageManager::Instance().ClosePage(page->ID());
        auto group = DotFactory::GetParamGroup();
        group->SetInt("sign_day", kChestDay);
        DotManager::Dot(DotDefine::RV_double_signin, std::move(group));
    });
}

}  // namespace quell
