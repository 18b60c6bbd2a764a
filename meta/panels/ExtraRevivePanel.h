#pragma once

#include <any>
#include <cstdint>

#include "engine/object/Ref.h"
#include "meta/panels/PanelTools.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace quell {

class ExtraRevivePanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_Close;

    void InjectMono(UIMono* mono) override;
};

// A score target granted an extra revival: the notice stays 3.5 seconds unless closed first.
// Opened with the target (3000 or 7500) as an int.
class ExtraRevivePanel : public UIPageRelateView<ExtraRevivePanelView> {
public:
    static constexpr float kShowSeconds = 3.5f;

    // The pending automatic close, 0 when none.
    std::uint32_t _closeTaskId() const { return close_.TaskId(); }

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void ClosePanel();

private:
    panel::SelfClose close_;
};

}  // namespace quell
