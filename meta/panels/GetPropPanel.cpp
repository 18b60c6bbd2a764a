#include "meta/panels/GetPropPanel.h"

#include <string>

#include "data/records/GameRecorder.h"
#include "data/user/UserDataManager.h"
#include "game/controllers/ItemsManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"

namespace quell {

void GetPropPanel::OnInit() {
    StandInPanel::OnInit();
    BindClick("Button_Close", &GetPropPanel::CloseSelf);
    BindClick("Button_Confirm", &GetPropPanel::ClickConfirmButton);
}

void GetPropPanel::OnRefresh(const std::any& args) {
    if (const auto* given = std::any_cast<GetPropPanelData>(&args)) _panelData = *given;
    UserDataManager::Instance().MarkPropAddClicked(_panelData.PropType);
    TableRow<TableItem> row = ItemsManager::Instance().GetTableData(_panelData.PropType);
    SetText("Title", row ? row->name : std::string());
    if (_panelData.OpenSource == "new_game")
        SetText("Text_Info", "Get free boosters to help you beat the level!");
    else
        SetText("Text_Info", row ? row->desc : std::string());
    SetText("TxtButton", "GET X" + std::to_string(GrantCount(_panelData.PropType)));
    StandInPanel::OnRefresh(args);
}

void GetPropPanel::ClickConfirmButton() {
    const GetPropPanelData offer = _panelData;
    auto showed = [offer] {
        const DotManager& dots = DotManager::Instance();
        auto group = DotFactory::GetParamGroup();
        group->SetInt("booster", static_cast<int>(offer.PropType));
        if (const GameRecorder* recorder = CurrentRecorder()) group->SetInt("EasyLevel", recorder->easyLevel);
        group->SetInt("CohortDay", dots.GetAnalyseDays())
            .SetInt("CohortRound", dots.GetCohortRound())
            .SetString("open_source", offer.OpenSource);
        DotManager::Dot(DotDefine::showrv_xxxbooster, std::move(group));
    };
    engine::Ref<UIController> self(this);
    AdManager::Instance().PlayRv(
        ERVType::ItemBooseter,
        [self, offer](bool rewarded) {
            if (offer.PropType == EPropType::NextDice) DotManager::Dot(DotDefine::showrv_nextdice);
            if (!rewarded) return;
            ItemsManager::Instance().AddProp(offer.PropType, GrantCount(offer.PropType));
            if (auto* page = dynamic_cast<GetPropPanel*>(self.get())) page->CloseSelf();
        },
        showed);
}

}  // namespace quell
