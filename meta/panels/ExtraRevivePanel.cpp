#include "meta/panels/ExtraRevivePanel.h"

#include "core/async/AsyncProcessorManager.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotManager.h"

namespace quell {

void ExtraRevivePanel::OnInit() {
    StandInPanel::OnInit();
    BindClick("Button_Close", &ExtraRevivePanel::ClosePanel);
}

void ExtraRevivePanel::OnRefresh(const std::any& args) {
    StandInPanel::OnRefresh(args);
    if (_closeTaskId != 0) AsyncProcessorManager::RemoveProcessor(_closeTaskId);
    engine::Ref<UIController> self(this);
    _closeTaskId = AsyncProcessorManager::AddTimeProcessor(3.5f, [self] {
        if (auto* page = dynamic_cast<ExtraRevivePanel*>(self.get())) page->ClosePanel();
    });
    const int* target = std::any_cast<int>(&args);
    if (target && *target == 7500)
        DotManager::Dot(DotDefine::board_life7500);
    else if (target && *target == 3000)
        DotManager::Dot(DotDefine::board_life3000);
}

void ExtraRevivePanel::ClosePanel() {
    CloseSelf();
    if (_closeTaskId != 0) AsyncProcessorManager::RemoveProcessor(_closeTaskId);
    _closeTaskId = 0;
}

}  // namespace quell
