#pragma once

#include <any>
#include <utility>
#include <vector>

#include "data/types/EPropType.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace quell {

class WelcomeBackPanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_Close;
    engine::Ref<engine::Button> Button_Collect;
    engine::Ref<engine::GameObject> Bonus;

    void InjectMono(UIMono* mono) override;
};

// A gift of boosters for a player back after two days or more, opened by the lobby with the
// whole days of absence. The gift is drawn from fixed sets by the length of the absence.
class WelcomeBackPanel : public UIPageRelateView<WelcomeBackPanelView> {
public:
    // A gift set, in the order its slots show it.
    using GiftSet = std::vector<std::pair<EPropType, int>>;
    static const std::vector<GiftSet> day2ItemList;
    static const std::vector<GiftSet> day5ItemList;
    static const std::vector<GiftSet> day7ItemList;
    // The most boosters one set holds: the page needs at least this many slots.
    static constexpr int kMostGifts = 4;

    // The gift slots, the children of "Bonus" in order.
    std::vector<engine::Ref<engine::GameObject>> items;
    GiftSet itemDict;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void ClickButtonCollect();
    void ClickButtonClose();
};

}  // namespace quell
