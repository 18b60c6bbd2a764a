#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

class UGUITweenPosition;

class UITest1View : public UIViewBase {
public:
    using UIViewBase::UIViewBase;

    engine::Ref<UGUITweenPosition> Image;

    void InjectMono(UIMono* mono) override;
};

// A sample page: slides its picture in and out, and one second after each opening, while it is
// still shown, announces itself with "ON_TEST_OPEN".
class UITest1 : public UIPageRelateView<UITest1View> {
public:
    static constexpr const char* ON_TEST_OPEN = "ON_TEST_OPEN";

    // The pending one-second timer.
    std::uint32_t FadeoutTimer = 0;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void OnClose() override;
    void OnShowTween(bool isRefresh) override;
    void OnHideTween() override;
    void OnDestroyed() override;

    void OnTestOpen(std::string pageId);
    void OnTimerFinish();
};

}  // namespace quell
