#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/types/DailyData.h"
#include "engine/object/Ref.h"
#include "meta/panels/PanelTools.h"
#include "ui/framework/UIItem.h"
#include "ui/framework/UIViewBase.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Scrollbar;
class Sprite;
class Text;
}  // namespace engine

namespace quell {

class DailyChallengeItemView : public UIViewBase {
public:
    engine::Ref<engine::Text> TextDesc;
    // A scrollbar whose handle size is the progress.
    engine::Ref<engine::Scrollbar> TargetBar;
    engine::Ref<engine::Text> TextTarget;
    engine::Ref<engine::Animator> WinSeal;
    engine::Ref<engine::GameObject> btnReplay;
    engine::Ref<engine::GameObject> btn;
    engine::Ref<engine::Image> Icon;
    // The collect target drawn inside the description.
    engine::Ref<engine::Image> TextIcon;
    // These only hold the icons of their modes.
    engine::Ref<engine::Image> IconTimeLimit;
    engine::Ref<engine::Image> IconCrowded;
    engine::Ref<engine::Image> IconChain;
    // The whole item is the button that starts its challenge.
    engine::Ref<engine::Button> Button;

    void InjectMono(UIMono* mono) override;
};

// One challenge of the cycle on the challenges page: its description, progress, won mark, and a
// tap that starts it.
class DailyChallengeItem : public UIItem {
public:
    bool firstOpen = true;
    bool success = false;
    std::function<void()> _clickCallback;
    int _gameindex = 0;
    std::string _deepColorValue;

    void OnInit() override;
    // `position` is the challenge's place in the daily pool, which Play starts.
    void Refresh(const DailyData& data, int position, std::function<void()> onClick);

    void SetTextDesc(std::string text);
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    void SetDeepColor(std::string colour) { _deepColorValue = std::move(colour); }

    // The description of a challenge in rich text, `colour` marking its numbers.
    static std::string Description(const DailyData& data, const std::string& colour);
    // "current/target" as the item shows it; over-max shows only won (1/1) or not (0/1).
    static std::string TargetText(const DailyData& data);
    static float Progress(const DailyData& data);

    DailyChallengeItemView* view() { return view_.get(); }
    void Click();

private:
    std::unique_ptr<DailyChallengeItemView> view_;
};

}  // namespace quell
