#include "meta/panels/CongratsPanel.h"

#include <string>

#include "core/random/SharedRandom.h"
#include "game/controllers/ItemsManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotManager.h"

namespace quell {

void CongratsPanel::OnInit() {
    StandInPanel::OnInit();
    BindClick("Button_Collect", &CongratsPanel::ClickCollect);
    BindClick("Button_Double", &CongratsPanel::ClickDouble);
}

void CongratsPanel::OnRefresh(const std::any& args) {
    if (const auto* given = std::any_cast<CongratsPanelData>(&args))
        panelData = *given;
    else
        panelData.reset();
    const auto prop = static_cast<EPropType>(SharedRandom::Get().Range(1, 4));
    itemIds = {prop};
    TableRow<TableItem> row = ItemsManager::Instance().GetTableData(prop);
    SetText("Text_Info", "You got: " + (row ? row->name : std::string("a booster")));
    DotManager::Dot(DotDefine::collectboxbooster);
    StandInPanel::OnRefresh(args);
}

void CongratsPanel::OnClose() {
    StandInPanel::OnClose();
    // Taken first, so a callback that opens the box again gets a fresh argument.
    std::optional<CongratsPanelData> closed = std::move(panelData);
    panelData.reset();
    if (closed && closed->CloseCallback) closed->CloseCallback();
}

void CongratsPanel::ClickCollect() {
    QLog::Log(LogTag::UI, "Click collect button!");
    Give(1);
    CloseSelf();
}

void CongratsPanel::ClickDouble() {
    QLog::Log(LogTag::UI, "Click double button!");
    const ERVType purpose = CurrentGameType() == GameType::MainGame ? ERVType::Reward : ERVType::DoubleMap;
    engine::Ref<UIController> self(this);
    AdManager::Instance().PlayRv(purpose, [self](bool rewarded) {
        auto* page = dynamic_cast<CongratsPanel*>(self.get());
        if (!rewarded || !page) return;
        page->Give(2);
        page->CloseSelf();
    });
}

void CongratsPanel::Give(int multiplier) {
    for (EPropType kind : itemIds) ItemsManager::Instance().AddProp(kind, multiplier);
}

}  // namespace quell
