/*
 * Runs the daily wheel page. A free, VIP or ad spin goes through StartRoll, which draws the
 * winning row by weight before the wheel moves, so the animation plays towards a result already
 * fixed. StopPin asks the wheel to stop, from the Stop button or, in group 1, from a timer; the
 * wheel then calls OnPinRollingStop, which grants the items, charges the spin and opens the reward
 * page. isRolling holds from the draw until the grant or the closing of the page, and clickedStop
 * marks a stop already taken.
 */
#include "meta/wheel/DailyBonusPanel.h"

#include <string>
#include <vector>

#include "core/async/AsyncProcessorManager.h"
#include "core/log/QLog.h"
#include "core/tools/OrvelTools.h"
#include "core/tools/VessikAPIExtension.h"
#include "data/tables/TableDataManager.h"
#include "data/user/UserDataManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/controllers/ItemsManager.h"
#include "meta/PageWiring.h"
#include "meta/achievements/AchievementSystemManager.h"
#include "meta/vip/VipRewardLogic.h"
#include "services/ads/AdManager.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotManager.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPageManager.h"
#include "ui/wheel/UIDailyLuckyRoll.h"

namespace quell {

void DailyBonusPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    auto button = [mono](const char* key) {
        return engine::Ref<engine::Button>(mono->GetValueByKey<engine::Button>(key));
    };
    Button_Stop = button("Button_Stop");
    Button_SpinAgain = button("Button_SpinAgain");
    LuckyRoll = engine::Ref<UIDailyLuckyRoll>(mono->GetValueByKey<UIDailyLuckyRoll>("LuckyRoll"));
    Button_Close = button("Button_Close");
    StopAnim = engine::Ref<engine::Animator>(mono->GetValueByKey<engine::Animator>("StopAnim"));
    Button_VIPSpin = button("Button_VIPSpin");
    Button_FreeSpin = button("Button_FreeSpin");
    TextRv = engine::Ref<engine::Text>(mono->GetValueByKey<engine::Text>("TextRv"));
}

namespace {

// Skips a null component, so view references can be passed in without a check.
void Show(engine::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

}  // namespace

// Returns the rows only if the whole table can be drawn from; a single bad row gives an empty
// list, so callers need to test for nothing else. Row order is sector order, since an index into
// this list is what StartRoll hands to the wheel.
TableList<TableDailyBonus> DailyBonusPanel::Sectors() {
    const TableDataManager& tables = TableDataManager::Instance();
    if (!tables.tableDailyBonusDao) {
        QLog::Error("DailyBonusPanel: the daily-bonus table is not loaded");
        return {};
    }
    const TableList<TableDailyBonus>& rows = tables.tableDailyBonusDao->CacheList();
    if (rows.empty()) {
        QLog::Error("DailyBonusPanel: the daily-bonus table has no rows, so the wheel has no sectors");
        return {};
    }
    int total = 0;
    for (const auto& row : rows) {
        if (row->items.empty() || row->items.size() > kMostPairsPerRow) {
            QLog::Error("DailyBonusPanel: daily-bonus row {0} has {1} rewards, a sector shows one or two",
                        std::to_string(row->id), std::to_string(row->items.size()));
            return {};
        }
        if (row->probability < 0) {
            QLog::Error("DailyBonusPanel: daily-bonus row {0} has a negative weight",
                        std::to_string(row->id));
            return {};
        }
        total += row->probability;
    }
    // Single rows may weigh 0 as long as the sum is positive: weights 5, 0 and 15 pass with a
    // total of 20, while 0, 0 and 0 are refused.
    if (total <= 0) {
        QLog::Error("DailyBonusPanel: the daily-bonus rows have no weight to draw by");
        return {};
    }
    return rows;
}

void DailyBonusPanel::OnInit() {
    UIPageRelateView::OnInit();
    WireClick(this, view->Button_FreeSpin.get(), &DailyBonusPanel::ClickFreeSpin);
    WireClick(this, view->Button_VIPSpin.get(), &DailyBonusPanel::ClickVIPSpin);
    WireClick(this, view->Button_SpinAgain.get(), &DailyBonusPanel::ClickButtonSpinAgain);
    WireClick(this, view->Button_Stop.get(), &DailyBonusPanel::ClickButtonStop);
    WireClick(this, view->Button_Close.get(), &DailyBonusPanel::ClickButtonClose);
}

void DailyBonusPanel::OnRefresh(const std::any& args) {
    if (Sectors().empty()) {
        // Reported by Sectors; a wheel without sound sectors is not shown.
        UIPageManager::Instance().ClosePage(ID());
        return;
    }
    // Group 1 has its spins stopped by the timer, so its Stop button is hidden here; RefreshButton
    // changes that button for the other groups only.
    if (IsGroupOne()) SetStopShown(false);
    RefreshButton();
    UIPageRelateView::OnRefresh(args);
}

// Offers one way to spin at a time, in the order in which OnPinRollingStop charges: free, then
// VIP, then an ad. With one free and one VIP spin left, the free button shows first, the VIP
// button after that spin, and then "spin again" with a randomly chosen invitation.
void DailyBonusPanel::RefreshButton() {
    const int free = UserDataManager::Instance().GetWheelRemainTimes();
    const int vip = VipRewardLogic::Instance().GetVIPSpinCount();
    if (!IsGroupOne()) SetStopShown(isRolling);
    // Both are hidden up front, so the rolling and VIP branches need not mention them.
    Show(view->Button_FreeSpin.get(), false);
    Show(view->TextRv.get(), false);
    if (isRolling) {
        Show(view->Button_SpinAgain.get(), false);
        Show(view->Button_VIPSpin.get(), false);
        return;
    }
    if (free > 0) {
        if (!IsGroupOne()) SetStopShown(false);
        Show(view->Button_SpinAgain.get(), false);
        Show(view->Button_VIPSpin.get(), false);
        Show(view->Button_FreeSpin.get(), true);
    } else if (vip > 0) {
        Show(view->Button_SpinAgain.get(), false);
        Show(view->Button_VIPSpin.get(), true);
    } else {
        Show(view->Button_SpinAgain.get(), true);
        Show(view->Button_VIPSpin.get(), false);
        if (engine::Text* invitation = view->TextRv.get()) {
            invitation->SetText(LoomFramework::VessikAPIExtension::GetRandom(rvDesc));
            invitation->gameObject().SetActive(true);
        }
    }
}

void DailyBonusPanel::StartRoll() {
    const TableList<TableDailyBonus> rows = Sectors();
    if (rows.empty()) return;
    DotManager::Dot(DotDefine::spinwheel);
    std::vector<int> weights;
    weights.reserve(rows.size());
    for (const auto& row : rows) weights.push_back(row->probability);
    const int index = OrvelTools::GetRandomWithWeight(weights);
    // Leaves before any spin state is set, so a failed draw does not mark the wheel as rolling.
    if (index < 0) return;
    // Kept until the wheel stands still, so the items granted belong to the sector the wheel is
    // sent to.
    resultBonusTable = rows[static_cast<std::size_t>(index)];
    if (UIDailyLuckyRoll* wheel = view->LuckyRoll.get())
        wheel->StartRoll(index, static_cast<int>(rows.size()));
    SetRotate(true);
    // Set before RefreshButton, which reads it to hide the spin buttons and, outside group 1, to
    // show Stop.
    isRolling = true;
    clickedStop = false;
    RefreshButton();
    if (IsGroupOne()) {
        // Only one task id is kept, so a task left from an earlier spin has to go before its id is
        // overwritten.
        CancelAutoStop();
        engine::Ref<UIController> self(this);
        // The wheel takes a stop only at full speed, which a slow device may reach late: the
        // request is made again every frame until it is taken or the spin is over.
        autoStopTask_ = AsyncProcessorManager::AddTimeProcessor(kAutoStopSeconds, [self] {
            auto* page = dynamic_cast<DailyBonusPanel*>(self.get());
            if (!page) return;
            // The id of the delay is replaced by that of the polling, so CancelAutoStop reaches
            // whichever of the two is pending.
            page->autoStopTask_ = AsyncProcessorManager::AddCondiProcessor(
                [self] {
                    auto* alive = dynamic_cast<DailyBonusPanel*>(self.get());
                    // StopPin comes last because it acts on the wheel: it is tried only while the
                    // page lives, the spin runs and no stop was taken. Its true ends the polling.
                    return !alive || !alive->isRolling || alive->clickedStop || alive->StopPin();
                },
                [self] {
                    // The polling is over, so its id is dropped and CancelAutoStop will not try to
                    // remove it.
                    if (auto* alive = dynamic_cast<DailyBonusPanel*>(self.get())) alive->autoStopTask_ = 0;
                });
        });
    }
}

void DailyBonusPanel::ClickFreeSpin() {
    if (isRolling) return;
    if (!IsGroupOne()) SetStopShown(false);
    Show(view->Button_SpinAgain.get(), false);
    Show(view->Button_VIPSpin.get(), false);
    Show(view->Button_FreeSpin.get(), false);
    StartRoll();
}

void DailyBonusPanel::ClickVIPSpin() {
    // Nothing is charged at the press; OnPinRollingStop takes the VIP spin once the wheel has
    // stopped.
    if (!isRolling) StartRoll();
}

void DailyBonusPanel::ClickButtonSpinAgain() {
    if (isRolling) return;
    DotManager::Dot(DotDefine::clickrespin);
    engine::Ref<UIController> self(this);
    AdManager::Instance().PlayRv(ERVType::Respin, [self](bool watched) {
        auto* page = dynamic_cast<DailyBonusPanel*>(self.get());
        // The answer comes through a callback, so the state is tested again: the page may be gone
        // or another spin may be running by then.
        if (!watched || !page || page->isRolling) return;
        page->StartRoll();
        DotManager& dots = DotManager::Instance();
        // The flag lives in DotManager, not in this page, so reopening the page does not report
        // the same user again while it is set.
        if (!dots.RespinUser()) {
            DotManager::Dot(DotDefine::respin_user);
            dots.SetRespinUser(true);
        }
    });
}

void DailyBonusPanel::ClickButtonStop() {
    QLog::Log(LogTag::UI, "Click stop button!");
    // The result is ignored: a press the wheel cannot take yet has no effect, and the player may
    // press again.
    StopPin();
}

// Returns true only if this call made the wheel stop. False means no spin, a stop already taken,
// no wheel, or a wheel that cannot stop yet; in the last case the automatic stop tries again.
bool DailyBonusPanel::StopPin() {
    UIDailyLuckyRoll* wheel = view->LuckyRoll.get();
    if (!isRolling || clickedStop || !wheel || !wheel->CanStop()) return false;
    SetRotate(false);
    engine::Ref<UIController> self(this);
    wheel->StopRoll([self] {
        if (auto* page = dynamic_cast<DailyBonusPanel*>(self.get())) page->OnPinRollingStop();
    });
    clickedStop = true;
    return true;
}

void DailyBonusPanel::OnPinRollingStop() {
    QLog::Log("OnPinRollingStop");
    // OnClose clears isRolling, so a callback arriving after the page was closed, or a second one
    // for the same spin, grants nothing.
    if (!isRolling || !resultBonusTable) return;
    DailyBounsRewardPanelData data;
    for (const ItemPair& pair : resultBonusTable->items) {
        // The table's item id is cast directly, so the ids in the table must match the values of
        // EPropType.
        const auto type = static_cast<EPropType>(pair.id);
        ItemsManager::Instance().AddProp(type, pair.count);
        data.items.push_back({type, pair.count});
    }
    UserDataManager& user = UserDataManager::Instance();
    VipRewardLogic& vip = VipRewardLogic::Instance();
    // With 2 free and 1 VIP spin, free drops to 1 and VIP stays; with 0 and 1, VIP drops to 0;
    // with neither, as after an ad, nothing is charged.
    if (const int free = user.GetWheelRemainTimes(); free > 0)
        user.SetWheelRemainTimes(free - 1);
    else if (vip.GetVIPSpinCount() > 0)
        vip.UseVIPSpinCount();
    // Cleared before the reward page opens, because its close callback runs RefreshButton, which
    // offers no spin while this is true.
    isRolling = false;
    engine::Ref<UIController> self(this);
    data.CloseCallback = [self] {
        if (auto* page = dynamic_cast<DailyBonusPanel*>(self.get())) page->RefreshButton();
    };
    UIPageManager::Instance().OpenPage("DailyBonusRewardPanel", std::move(data));
    AchievementSystemManager::Instance().RecordAchievement(AchievementType::SpinNum, 1);
}

void DailyBonusPanel::ClickButtonClose() {
    UIPageManager::Instance().ClosePage(ID());
    UIPageManager::Instance().OpenPage("LobbyPanel");
}

void DailyBonusPanel::OnClose() {
    UIPageRelateView::OnClose();
    // A spin cut short grants nothing and costs nothing.
    isRolling = false;
    clickedStop = false;
    CancelAutoStop();
    // The view is tested as well, so closing a page that has none does not fail here.
    if (UIDailyLuckyRoll* wheel = view ? view->LuckyRoll.get() : nullptr) wheel->Clear();
}

void DailyBonusPanel::OnDestroyed() {
    // Cancelled here too, for a page destroyed without OnClose having run.
    CancelAutoStop();
    UIPageRelateView::OnDestroyed();
}

// Group 1 gets the automatic stop; any other group id gets the Stop button.
bool DailyBonusPanel::IsGroupOne() {
    return UserDataManager::Instance().groupId == 1;
}

void DailyBonusPanel::SetStopShown(bool shown) {
    Show(view->Button_Stop.get(), shown);
}

void DailyBonusPanel::SetRotate(bool rotating) {
    if (engine::Animator* animator = view->StopAnim.get()) animator->SetBool("rotate", rotating);
}

// Can be called with nothing pending: an id of 0 means no task, and resetting it keeps a second
// call from removing the same one.
void DailyBonusPanel::CancelAutoStop() {
    if (autoStopTask_) AsyncProcessorManager::RemoveProcessor(autoStopTask_);
    autoStopTask_ = 0;
}

}  // namespace quell
