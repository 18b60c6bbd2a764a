#pragma once

#include <any>

#include "engine/object/Ref.h"
#include "meta/panels/PanelTools.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace engine {
class Image;
}

namespace quell {

class AchievementTipPanelView : public UIViewBase {
public:
    engine::Ref<engine::Image> Medal;

    void InjectMono(UIMono* mono) override;
};

// A reached achievement level: its medal, for 3 seconds. Opened with an AchievementTipPanelData.
class AchievementTipPanel : public UIPageRelateView<AchievementTipPanelView> {
public:
    static constexpr float kShowSeconds = 3.0f;

    void OnRefresh(const std::any& args) override;

private:
    panel::SelfClose close_;
};

}  // namespace quell
