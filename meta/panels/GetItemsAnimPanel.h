#pragma once

#include <any>
#include <utility>
#include <vector>

#include "data/types/EPropType.h"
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

class GetItemsAnimPanelView : public UIViewBase {
public:
    // The alpha group, also the moving node and the parent of the entries.
    engine::Ref<engine::CanvasGroup> FadeGroup;
    // One entry: an image and a text among its children.
    engine::Ref<engine::GameObject> ItemTemplate;

    void InjectMono(UIMono* mono) override;
};

// A floating list of received boosters with their counts; it rises, fades and closes itself.
// Opened with a list of (booster, count) pairs.
class GetItemsAnimPanel : public UIPageRelateView<GetItemsAnimPanelView> {
public:
    using Items = std::vector<std::pair<EPropType, int>>;

    engine::Sequence quence1;
    engine::Sequence quence2;
    float waritinghTime = 0.8f;

    void OnRefresh(const std::any& args) override;

private:
    void BuildEntries(const Items& items);
};

}  // namespace quell
