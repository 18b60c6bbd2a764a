#pragma once

#include <any>
#include <string_view>

#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "meta/panels/PanelTools.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace quell {

class RvWarnPanelView : public UIViewBase {
public:
    // The notice's alpha group, which is also the moving node.
    engine::Ref<engine::CanvasGroup> FadeGroup;
    engine::Ref<engine::Text> TxtWarn;

    void InjectMono(UIMono* mono) override;
};

// A short floating notice: it rises and fades in, stays a second, rises and fades out, and closes
// itself (2.6 seconds); opening it again restarts it with the new text. Opened with the text, or
// without one to show the last text again.
class RvWarnPanel : public UIPageRelateView<RvWarnPanelView> {
public:
    static constexpr std::string_view RV_WARN = "Ad is not ready. Please watch it later.";
    static constexpr std::string_view NET_WARN =
        "Something wrong with your Internet, please try again later.";

    engine::Sequence quence1;
    engine::Sequence quence2;
    float waritinghTime = 0.8f;

    void OnRefresh(const std::any& args) override;

private:
    void ShowAnim();
    void StopAnim();
};

}  // namespace quell
