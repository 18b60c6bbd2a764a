#pragma once

#include <any>

#include "engine/object/Ref.h"
#include "meta/panels/PanelTools.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace quell {

class EffectComponent;

class AchievedScorePanelView : public UIViewBase {
public:
    engine::Ref<engine::Text> Text;
    engine::Ref<EffectComponent> FirewokEffect;
    engine::Ref<engine::GameObject> Body;

    void InjectMono(UIMono* mono) override;
};

// A score level reached: a banner with fireworks for 2 seconds, and the score-level analytics.
// Opened with the score as an int.
class AchievedScorePanel : public UIPageRelateView<AchievedScorePanelView> {
public:
    static constexpr float kShowSeconds = 2.0f;

    void OnRefresh(const std::any& args) override;

private:
    static void DotScoreLevel(int score);

    panel::SelfClose close_;
    bool fireworksReady_ = false;
};

}  // namespace quell
