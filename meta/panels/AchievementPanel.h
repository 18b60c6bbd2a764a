#pragma once

#include <any>
#include <string>
#include <vector>

#include "data/types/AchievementType.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "meta/panels/PanelTools.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace quell {

class AchievementItem;

class AchievementPanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_Close;
    // One item holder per achievement, in kind order.
    engine::Ref<engine::GameObject> ItemsRoot;
    engine::Ref<engine::Button> Button_Share;
    engine::Ref<engine::Button> Button_NewGame;
    // One award icon with its count.
    engine::Ref<engine::GameObject> AwardItem;
    // Where collected awards float up.
    engine::Ref<engine::CanvasGroup> AwardsEffect;

    void InjectMono(UIMono* mono) override;
};

// The six achievements with their medals and progress; collect a level's awards once, or doubled
// after a rewarded video, or go and play for them. Opened from the lobby, returns to it.
class AchievementPanel : public UIPageRelateView<AchievementPanelView> {
public:
    static constexpr int kHolderCount = 6;

    std::vector<AchievementItem*> _itemList;
    engine::Sequence quence1;
    engine::Sequence quence2;
    float waritinghTime = 0.8f;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;

    // What keeps the page from opening: the holders and the achievement table; empty when sound.
    std::vector<std::string> ContentProblems() const;

    void ClickClose();
    void ClickShare();
    void ClickNewGame();

private:
    // The page's first showing makes an item on each holder, in kind order.
    void BuildItems();
    void Collect(AchievementItem& item, int multiplier);
    void CollectDoubled(AchievementItem& item);
    void Go(AchievementItem& item);
    void PlayAwardAnim(AchievementType kind);

    panel::VideoRequest video_;
    int holders_ = 0;
    bool itemsBuilt_ = false;
};

}  // namespace quell
