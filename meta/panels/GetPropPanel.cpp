/*
 * Offers one booster in exchange for a rewarded video. OnRefresh stores the offer and sets up the
 * page for it; the confirm button then asks video_ for the video, and a rewarded answer adds the
 * boosters and closes the page. While the answer is awaited the close button does nothing and a
 * second confirm is refused. An unrewarded answer grants nothing and leaves the page open, ready
 * for another try.
 */
#include "meta/panels/GetPropPanel.h"

#include <string>

#include "data/records/GameRecorder.h"
#include "data/user/UserDataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/SpriteGetter.h"
#include "game/controllers/ItemsManager.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"

namespace quell {

void GetPropPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Button_Confirm = panel::Bind<engine::Button>(mono, "Button_Confirm");
    Button_Close = panel::Bind<engine::Button>(mono, "Button_Close");
    Title = panel::Bind<engine::Image>(mono, "Title");
    Icon = panel::Bind<engine::Image>(mono, "Icon");
    Text_Info = panel::Bind<engine::Text>(mono, "Text_Info");
    Go_Titles = panel::BindNode(mono, "Go_Titles");
    x2 = panel::BindNode(mono, "x2");
    x3 = panel::BindNode(mono, "x3");
    Loading = panel::BindNode(mono, "Loading");
    VideoImg = panel::BindNode(mono, "VideoImg");
    TxtButton = panel::Bind<engine::Text>(mono, "TxtButton");
}

void GetPropPanel::OnInit() {
    UIPageRelateView::OnInit();
    panel::OnClick(view->Button_Close.get(), this, &GetPropPanel::ClickClose);
    panel::OnClick(view->Button_Confirm.get(), this, &GetPropPanel::ClickConfirmButton);
}

void GetPropPanel::OnRefresh(const std::any& args) {
    // Without a GetPropPanelData argument the page keeps the offer of its previous opening, or the
    // default one of type None.
    if (const auto* given = std::any_cast<GetPropPanelData>(&args)) _panelData = *given;
    // Drops a request left from an earlier opening, so its late answer can't grant boosters or
    // close this one.
    video_.Reset();
    UserDataManager::Instance().MarkPropAddClicked(_panelData.PropType);
    // The row can be empty; the table description is then blank and no title is shown.
    TableRow<TableItem> row = ItemsManager::Instance().GetTableData(_panelData.PropType);
    if (engine::Image* icon = view->Icon.get())
        icon->SetSprite(SpriteGetter::GetItemIcon(_panelData.PropType));
    if (_panelData.OpenSource == "new_game")
        panel::SetText(view->Text_Info, "Get free boosters to help you beat the level!");
    else
        panel::SetText(view->Text_Info, row ? row->desc : std::string());

    if (engine::GameObject* titles = view->Go_Titles.get()) {
        engine::Transform& list = titles->transform();
        // All titles are hidden before one is chosen, since the page may still show that of an
        // earlier offer; at most one is switched on.
        for (int i = 0; i < list.childCount(); ++i) {
            engine::GameObject& title = list.GetChild(i)->gameObject();
            title.SetActive(false);
        }
        for (int i = 0; row && i < list.childCount(); ++i) {
            engine::GameObject& title = list.GetChild(i)->gameObject();
            if (title.name() == row->name) {
                title.SetActive(true);
                break;
            }
        }
    }
    // These labels must agree with GrantCount, which decides what is really added: 3 for NextDice,
    // 2 otherwise.
    const bool nextDice = _panelData.PropType == EPropType::NextDice;
    panel::SetText(view->TxtButton, nextDice ? "GET X3" : "GET X2");
    panel::SetActive(view->x3, nextDice);
    panel::SetActive(view->x2, !nextDice);
    if (engine::Image* icon = view->Icon.get()) icon->gameObject().SetActive(true);
    panel::SetActive(view->Loading, false);
    panel::SetActive(view->VideoImg, false);
    UIPageRelateView::OnRefresh(args);
}

void GetPropPanel::ClickClose() {
    if (video_.Pending()) return;
    panel::Close(*this);
}

void GetPropPanel::ClickConfirmButton() {
    // Both callbacks run later, so they take the offer by value and stay with the booster that was
    // tapped for.
    const GetPropPanelData offer = _panelData;
    auto showed = [offer] {
        const DotManager& dots = DotManager::Instance();
        auto group = DotFactory::GetParamGroup();
        group->SetInt("booster", static_cast<int>(offer.PropType));
        if (const GameRecorder* recorder = panel::CurrentRecorder())
            group->SetInt("EasyLevel", recorder->easyLevel);
        group->SetInt("CohortDay", dots.GetAnalyseDays())
            .SetInt("CohortRound", dots.GetCohortRound())
            .SetString("open_source", offer.OpenSource);
        DotManager::Dot(DotDefine::showrv_xxxbooster, std::move(group));
    };
    // The answer may use the raw this because VideoRequest first checks that the page is alive;
    // showed gets no such check there and captures only the offer.
    video_.Start(
        *this, ERVType::ItemBooseter,
        [this, offer](bool rewarded) {
            if (offer.PropType == EPropType::NextDice) DotManager::Dot(DotDefine::showrv_nextdice);
            if (!rewarded) return;
            ItemsManager::Instance().AddProp(offer.PropType, GrantCount(offer.PropType));
            panel::Close(*this);
        },
        showed);
}

}  // namespace quell
