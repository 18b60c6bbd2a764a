#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "core/procedure/FbConfirmPanelData.h"
#include "core/procedure/FbLoginPanelData.h"
#include "data/types/EPropType.h"
#include "engine/object/Ref.h"
#include "meta/panels/PanelTools.h"
#include "services/network/protocol/ReplyRecords.h"
#include "ui/framework/UIViewBase.h"
#include "ui/pages/UIPageRelateView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quell {

class FbConfirmPanelView : public UIViewBase {
public:
    engine::Ref<engine::Text> TextHammer1, TextMagnet1, TextUndo1, TextNextDice1, TextScore1;
    engine::Ref<engine::Button> Button_Confirm1;
    engine::Ref<engine::GameObject> Tag1;
    engine::Ref<engine::Text> TextHammer2, TextMagnet2, TextUndo2, TextNextDice2, TextScore2;
    engine::Ref<engine::Button> Button_Confirm2;
    engine::Ref<engine::GameObject> Tag2;
    engine::Ref<engine::Button> Button_Close;

    void InjectMono(UIMono* mono) override;
};

// The account's progress (column 1) beside this device's (column 2), the recommended one marked;
// a button keeps each. Closing counts as keeping this device's. The page never closes itself.
class FbConfirmPanel : public UIPageRelateView<FbConfirmPanelView> {
public:
    std::optional<FbConfirmPanelData> panelData;
    std::optional<SuccessData> successData;

    // The account is recommended when it holds more boosters, or as many and a best score at
    // least as high.
    static bool RecommendAccount(int accountBoosters, int accountScore, int deviceBoosters, int deviceScore);

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void OnUseServer();
    void OnUseClient();
};

class FbLoginPanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> BtnComfirm, BrnCancle;
    engine::Ref<engine::Text> QuestionText;

    void InjectMono(UIMono* mono) override;
};

// Asks the player to confirm the choice made on the comparison page.
class FbLoginPanel : public UIPageRelateView<FbLoginPanelView> {
public:
    static constexpr std::string_view SERVER_WARN =
        "Are you sure to download the game process with Facebook account?";
    static constexpr std::string_view CLIENT_WARN =
        "Are you sure to continue play with game process on this device?";

    std::optional<FbLoginPanelData> panelData;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void OnBtnComfirmed();
    void OnBtnCacncled();
};

class BindWarnPanellView : public UIViewBase {
public:
    engine::Ref<engine::Button> BtnNew, BtnOld;

    void InjectMono(UIMono* mono) override;
};

// The two choices straight to the login manager: this device's progress or the account's.
class BindWarnPanel : public UIPageRelateView<BindWarnPanellView> {
public:
    void OnInit() override;
    void OnBtnUserNewClick();
    void OnBtnUserOldClick();
};

class FacebookRewardPanelView : public UIViewBase {
public:
    engine::Ref<engine::Button> Button_Close, Button_Collect;
    engine::Ref<engine::Image> Image_Item1, Image_Item2;
    engine::Ref<engine::GameObject> Add;
    engine::Ref<engine::Text> Text_Info;

    void InjectMono(UIMono* mono) override;
};

// Shown after a first link: one booster of a kind drawn at random is granted as the page opens.
class FacebookRewardPanel : public UIPageRelateView<FacebookRewardPanelView> {
public:
    EPropType propType = EPropType::None;
    std::string spriteName;

    void OnInit() override;
    void OnRefresh(const std::any& args) override;
    void CloseSelf();
};

void RegisterAccountPanelTypes();

}  // namespace quell
