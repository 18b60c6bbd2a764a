#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/tables/TableDailyBonus.h"
#include "data/tables/TableTypes.h"
#include "data/types/EPropType.h"
#include "engine/object/Ref.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace quell {

class UIDailyLuckyRoll;

class DailyBonusPanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_Stop;
    engine::Ref<engine::Button> Button_SpinAgain;
    engine::Ref<UIDailyLuckyRoll> LuckyRoll;
    engine::Ref<engine::Button> Button_Close;
    engine::Ref<engine::Animator> StopAnim;
    engine::Ref<engine::Button> Button_VIPSpin;
    engine::Ref<engine::Button> Button_FreeSpin;
    engine::Ref<engine::Text> TextRv;

    void InjectMono(UIMono* mono) override;
};

// One granted reward of a spin.
struct DailyBounsItemData {
    EPropType itemType = EPropType::None;
    int count = 0;
};

// The argument of "DailyBonusRewardPanel".
struct DailyBounsRewardPanelData {
    std::vector<DailyBounsItemData> items;
    std::function<void()> CloseCallback;
};

// The daily wheel: one sector per row of the daily-bonus table. A spin draws its row by the rows'
// weights before the wheel turns, stops on it and grants it. It is paid, at its stop, with the day's
// free spin, else the VIP spin, else it was a spin for a watched video.
class DailyBonusPanel : public UIPageRelateView<DailyBonusPanelView> {
public:
    // The rows are read as sectors only when their content fits the wheel and the reward page.
    static constexpr std::size_t kMostPairsPerRow = 2;
    // Group 1 has no stop button: the stop is asked for this long after the start, and again
    // every frame until the wheel can take it.
    static constexpr float kAutoStopSeconds = 2.5f;

    bool isRolling = false;
    bool clickedStop = false;
    std::vector<std::string> rvDesc = {"Watch an ad to try your luck! ",
                                       "Spin again for another chance of winning! "};
    TableRow<TableDailyBonus> resultBonusTable;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void OnClose() override;
    void OnDestroyed() override;

    void RefreshButton();
    void StartRoll();
    void ClickFreeSpin();
    void ClickVIPSpin();
    void ClickButtonSpinAgain();
    void ClickButtonStop();
    void ClickButtonClose();
    // A stop request, from the button or the automatic stop; true when the wheel took it.
    bool StopPin();
    void OnPinRollingStop();

    // The sectors, or none (with the reason logged) when the table cannot make a wheel.
    static TableList<TableDailyBonus> Sectors();

private:
    static bool IsGroupOne();
    void SetStopShown(bool shown);
    void SetRotate(bool rotating);
    void CancelAutoStop();

    std::uint32_t autoStopTask_ = 0;
};

}  // namespace quell
