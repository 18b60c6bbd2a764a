/*
 * Picks a booster gift by the days of absence, draws it into the slots and pays it out when the
 * player collects. OnRefresh checks the argument and the slots, chooses the set and keeps it in
 * itemDict; ClickButtonCollect later pays exactly that set. What is shown and what is given
 * therefore come from the same copy.
 */
#include "meta/dialogs/WelcomeBackPanel.h"

#include <string>

#include "core/log/QLog.h"
#include "core/random/SharedRandom.h"
#include "core/time/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/SpriteGetter.h"
#include "game/controllers/ItemsManager.h"
#include "meta/PageWiring.h"
#include "services/analytics/AnalyticsLogManager.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

void WelcomeBackPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Button_Close = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Close"));
    Button_Collect = engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>("Button_Collect"));
    Bonus = engine::Ref<engine::GameObject>(mono->GetValueByKey<engine::GameObject>("Bonus"));
}

// Each entry is one complete gift. Its position is part of the reported "rewards_days" value, so
// reordering the entries changes what a reported index means.
const std::vector<WelcomeBackPanel::GiftSet> WelcomeBackPanel::day2ItemList = {
    {{EPropType::Hammer, 1}, {EPropType::Undo, 1}},
    {{EPropType::Magnet, 1}, {EPropType::NextDice, 1}},
};
const std::vector<WelcomeBackPanel::GiftSet> WelcomeBackPanel::day5ItemList = {
    {{EPropType::Hammer, 1}, {EPropType::Magnet, 1}, {EPropType::Undo, 1}, {EPropType::NextDice, 1}},
    {{EPropType::Hammer, 2}, {EPropType::Magnet, 2}},
};
const std::vector<WelcomeBackPanel::GiftSet> WelcomeBackPanel::day7ItemList = {
    {{EPropType::Hammer, 2}, {EPropType::Magnet, 2}, {EPropType::Undo, 2}, {EPropType::NextDice, 3}},
    {{EPropType::Hammer, 3}, {EPropType::Magnet, 3}},
};

namespace {

// The cast matches only an argument stored as exactly int. An empty argument or another integer
// type yields 0, which OnRefresh refuses.
int DaysOf(const std::any& arg) {
    if (const int* days = std::any_cast<int>(&arg)) return *days;
    return 0;
}

}  // namespace

void WelcomeBackPanel::OnInit() {
    UIPageRelateView::OnInit();
    WireClick(this, view->Button_Close.get(), &WelcomeBackPanel::ClickButtonClose);
    WireClick(this, view->Button_Collect.get(), &WelcomeBackPanel::ClickButtonCollect);
}

void WelcomeBackPanel::OnRefresh(const std::any& args) {
    // The slots are collected once and reused by later refreshes. Without a "Bonus" node the list
    // stays empty, and the check below refuses the page.
    if (items.empty() && view->Bonus) {
        engine::Transform& bonus = view->Bonus->transform();
        for (int i = 0; i < bonus.childCount(); ++i) items.emplace_back(&bonus.GetChild(i)->gameObject());
    }
    const int days = DaysOf(args);
    // Compared with the largest set rather than the chosen one, so a page with 3 slots is refused
    // even for a gift of two boosters. This keeps items[j] below within range.
    const bool broken = static_cast<int>(items.size()) < kMostGifts;
    if (broken)
        QLog::Error("WelcomeBackPanel: {0} gift slots, a gift needs up to 4", std::to_string(items.size()));
    // Only the lobby opens the page, for two days or more; anything else would show a gift nobody
    // chose.
    if (days < 2)
        QLog::Error("WelcomeBackPanel: opened for {0} days of absence, nothing to give",
                    std::to_string(days));
    if (days < 2 || broken) {
        // Nothing is drawn, and a page that cannot show the gift gives none.
        itemDict.clear();
        // Leaving here skips the analytics, the draw and the base refresh, so a refused opening is
        // not reported as a reward.
        UIPageManager::Instance().ClosePage(ID());
        return;
    }
    AnalyticsLogManager::Current().SetTrackingUserData("welcome_back_time",
                                                       engine::AnalyticsValue(DateTime::Now().ToString()));
    const std::vector<GiftSet>* list = &day2ItemList;
    std::string prefix = "2_";
    // The longest absence is tested first: 2 to 4 days keep the default list, 5 and 6 take the
    // middle one, 7 or more the last.
    if (days >= 7) {
        list = &day7ItemList;
        prefix = "7_";
    } else if (days >= 5) {
        list = &day5ItemList;
        prefix = "5_";
    }
    // The result is used directly as a subscript, so it must stay below the list size. For 6 days
    // and index 1 the report is "5_1" and the gift is two hammers and two magnets.
    const int index = SharedRandom::Get().Range(0, static_cast<int>(list->size()));
    auto param = DotFactory::GetParam();
    param->SetString("rewards_days", prefix + std::to_string(index));
    DotManager::Dot(DotDefine::welcomeback, std::move(param));
    itemDict = (*list)[static_cast<std::size_t>(index)];

    // A repeated refresh may draw a smaller set; without hiding all slots first, slots 3 and 4 of
    // an earlier gift would stay visible.
    for (auto& slot : items)
        if (engine::GameObject* node = slot.get()) node->SetActive(false);
    for (std::size_t j = 0; j < itemDict.size(); ++j) {
        engine::GameObject* slot = items[j].get();
        if (!slot) continue;
        const auto& [type, count] = itemDict[j];
        if (engine::Transform* icon = slot->transform().Find("Icon"))
            if (auto* image = icon->gameObject().GetComponent<engine::Image>())
                image->SetSprite(SpriteGetter::GetItemIcon(type));
        if (engine::Transform* label = slot->transform().Find("Text"))
            if (auto* text = label->gameObject().GetComponent<engine::Text>())
                text->SetText("x" + std::to_string(count));
        slot->SetActive(true);
    }
    UIPageRelateView::OnRefresh(args);
}

void WelcomeBackPanel::ClickButtonCollect() {
    QLog::Log(LogTag::UI, "Click collect button!");
    UIPageManager::Instance().ClosePage(ID());
    // The gift is moved out before it is paid, so a second tap finds an empty set and adds
    // nothing.
    const GiftSet gift = std::exchange(itemDict, {});
    for (const auto& [type, count] : gift) ItemsManager::Instance().AddProp(type, count);
}

// Closing this way adds no boosters; the next accepted refresh replaces the set left in itemDict.
void WelcomeBackPanel::ClickButtonClose() {
    UIPageManager::Instance().ClosePage(ID());
}

}  // namespace quell
