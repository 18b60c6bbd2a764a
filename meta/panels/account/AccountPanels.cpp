/*
 * Drives the pages around linking an account: comparing its progress with the device's, confirming
 * a choice, choosing directly and giving a reward. The first two copy callbacks from their
 * argument, and their buttons only forward the tap, so what follows is up to the opener. The
 * direct choice calls the login manager instead. The reward page grants its item during the
 * refresh, which leaves its buttons nothing but the close. The registration function at the end
 * makes the four pages available by name.
 */
#include "meta/panels/account/AccountPanels.h"

#include <string>

#include "core/assets/AtlasManager.h"
#include "core/log/QLog.h"
#include "core/random/SharedRandom.h"
#include "engine/object/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controllers/ItemsManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "services/network/LoginManager.h"
#include "ui/framework/UIFrameworkTypes.h"

namespace quell {

namespace {

template <class T>
void RegisterPage(const char* name) {
    engine::TypeRegistry::Instance().Register<T>(name).template Base<UIPage>().Factory();
}

void Number(const engine::Ref<engine::Text>& label, int value) {
    panel::SetText(label, std::to_string(value));
}

}  // namespace

// --- comparison

void FbConfirmPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    // Keys ending in 1 belong to the account's column and those ending in 2 to the device's. The
    // refresh and the click bindings rely on this split.
    TextHammer1 = panel::Bind<engine::Text>(mono, "TextHammer1");
    TextMagnet1 = panel::Bind<engine::Text>(mono, "TextMagnet1");
    TextUndo1 = panel::Bind<engine::Text>(mono, "TextUndo1");
    TextNextDice1 = panel::Bind<engine::Text>(mono, "TextNextDice1");
    TextScore1 = panel::Bind<engine::Text>(mono, "TextScore1");
    Button_Confirm1 = panel::Bind<engine::Button>(mono, "Button_Confirm1");
    Tag1 = panel::BindNode(mono, "Tag1");
    TextHammer2 = panel::Bind<engine::Text>(mono, "TextHammer2");
    TextMagnet2 = panel::Bind<engine::Text>(mono, "TextMagnet2");
    TextUndo2 = panel::Bind<engine::Text>(mono, "TextUndo2");
    TextNextDice2 = panel::Bind<engine::Text>(mono, "TextNextDice2");
    TextScore2 = panel::Bind<engine::Text>(mono, "TextScore2");
    Button_Confirm2 = panel::Bind<engine::Button>(mono, "Button_Confirm2");
    Tag2 = panel::BindNode(mono, "Tag2");
    Button_Close = panel::Bind<engine::Button>(mono, "Button_Close");
}

// The booster totals decide, and the score only breaks a tie; a tie in both goes to the account.
// With 5 boosters against 3 the account wins even at a score of 100 against 900. With 4 against 4
// and scores of 200 against 300 the device wins.
bool FbConfirmPanel::RecommendAccount(int accountBoosters, int accountScore, int deviceBoosters,
                                      int deviceScore) {
    if (accountBoosters == deviceBoosters) return accountScore >= deviceScore;
    return deviceBoosters < accountBoosters;
}

void FbConfirmPanel::OnInit() {
    UIPageRelateView::OnInit();
    panel::OnClick(view->Button_Confirm1.get(), this, &FbConfirmPanel::OnUseServer);
    panel::OnClick(view->Button_Confirm2.get(), this, &FbConfirmPanel::OnUseClient);
    // Closing is an answer too: it takes the same path as keeping the device's data.
    panel::OnClick(view->Button_Close.get(), this, &FbConfirmPanel::OnUseClient);
}

void FbConfirmPanel::OnRefresh(const std::any& args) {
    // A refresh without this argument leaves the stored callbacks as they were.
    if (const auto* data = std::any_cast<FbConfirmPanelData>(&args)) panelData = *data;
    successData = LoginManager::Instance().OldData();
    UIPageRelateView::OnRefresh(args);

    // Without login data the account's side is a default SCUserData, so the page can still be
    // filled and compared.
    const SCUserData account = successData ? successData->user : SCUserData{};
    Number(view->TextHammer1, account.propHammer);
    Number(view->TextMagnet1, account.propMagnet);
    Number(view->TextNextDice1, account.propNext);
    Number(view->TextUndo1, account.propUndo);
    Number(view->TextScore1, account.achievementScore);

    ItemsManager& items = ItemsManager::Instance();
    // Read once into locals, so the numbers shown and the totals compared below are the same.
    const int hammer = items.GetCount(EPropType::Hammer), magnet = items.GetCount(EPropType::Magnet);
    const int next = items.GetCount(EPropType::NextDice), undo = items.GetCount(EPropType::Undo);
    const int best = ChallengeManager::Instance().GetHighestScoreRecord();
    Number(view->TextHammer2, hammer);
    Number(view->TextMagnet2, magnet);
    Number(view->TextNextDice2, next);
    Number(view->TextUndo2, undo);
    Number(view->TextScore2, best);

    // The four kinds weigh the same: 2 hammers, 1 magnet, no next dice and 1 undo make a total of
    // 4.
    const bool account1 =
        RecommendAccount(account.propHammer + account.propMagnet + account.propNext + account.propUndo,
                         account.achievementScore, hammer + magnet + next + undo, best);
    // The tags exclude each other, so one side is marked as recommended and the other is not.
    panel::SetActive(view->Tag1, account1);
    panel::SetActive(view->Tag2, !account1);
}

void FbConfirmPanel::OnUseServer() {
    // A tap does nothing without an argument or with an empty callback; calling an empty
    // std::function would throw.
    if (panelData && panelData->onUseServer) panelData->onUseServer();
}

void FbConfirmPanel::OnUseClient() {
    if (panelData && panelData->onUseClient) panelData->onUseClient();
}

// --- confirmation

void FbLoginPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    BtnComfirm = panel::Bind<engine::Button>(mono, "BtnComfirm");
    BrnCancle = panel::Bind<engine::Button>(mono, "BrnCancle");
    QuestionText = panel::Bind<engine::Text>(mono, "QuestionText");
}

void FbLoginPanel::OnInit() {
    UIPageRelateView::OnInit();
    panel::OnClick(view->BtnComfirm.get(), this, &FbLoginPanel::OnBtnComfirmed);
    panel::OnClick(view->BrnCancle.get(), this, &FbLoginPanel::OnBtnCacncled);
}

void FbLoginPanel::OnRefresh(const std::any& args) {
    const auto* data = std::any_cast<FbLoginPanelData>(&args);
    if (!data) {
        // Without its argument neither button could answer anyone: the page does not stay up.
        QLog::Error("FbLoginPanel opened without its FbLoginPanelData");
        // Dropped so that a tap cannot reach the callbacks of an earlier opening.
        panelData.reset();
        panel::Close(*this);
        // Leaves before the base refresh and before the text is set, since there is no choice to
        // describe.
        return;
    }
    panelData = *data;
    UIPageRelateView::OnRefresh(args);
    // The argument is the base's to keep from here on: only the copy is read.
    panel::SetText(view->QuestionText, std::string(panelData->useServer ? SERVER_WARN : CLIENT_WARN));
}

void FbLoginPanel::OnBtnComfirmed() {
    // The page does not close itself here or on cancel; that is left to the callback.
    if (panelData && panelData->onComfirm) panelData->onComfirm();
}

void FbLoginPanel::OnBtnCacncled() {
    if (panelData && panelData->onCancle) panelData->onCancle();
}

// --- direct choice

void BindWarnPanellView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    BtnNew = panel::Bind<engine::Button>(mono, "BtnNew");
    BtnOld = panel::Bind<engine::Button>(mono, "BtnOld");
}

void BindWarnPanel::OnInit() {
    UIPageRelateView::OnInit();
    panel::OnClick(view->BtnNew.get(), this, &BindWarnPanel::OnBtnUserNewClick);
    panel::OnClick(view->BtnOld.get(), this, &BindWarnPanel::OnBtnUserOldClick);
}

void BindWarnPanel::OnBtnUserNewClick() {
    // The answer goes straight to the login manager: this page takes no callbacks and does not
    // close itself in either handler.
    LoginManager::Instance().OnBindUseNew();
}

void BindWarnPanel::OnBtnUserOldClick() {
    LoginManager::Instance().OnBindUseOld();
}

// --- first-link reward

void FacebookRewardPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Button_Close = panel::Bind<engine::Button>(mono, "Button_Close");
    Button_Collect = panel::Bind<engine::Button>(mono, "Button_Collect");
    Image_Item1 = panel::Bind<engine::Image>(mono, "Image_Item1");
    Image_Item2 = panel::Bind<engine::Image>(mono, "Image_Item2");
    Add = panel::BindNode(mono, "Add");
    Text_Info = panel::Bind<engine::Text>(mono, "Text_Info");
}

void FacebookRewardPanel::OnInit() {
    UIPageRelateView::OnInit();
    // Collecting and closing do the same, because the item has already been added by the time a
    // button can be tapped.
    panel::OnClick(view->Button_Collect.get(), this, &FacebookRewardPanel::CloseSelf);
    panel::OnClick(view->Button_Close.get(), this, &FacebookRewardPanel::CloseSelf);
}

void FacebookRewardPanel::CloseSelf() {
    panel::Close(*this);
}

void FacebookRewardPanel::OnRefresh(const std::any& args) {
    UIPageRelateView::OnRefresh(args);
    // Keeps the type, name and sprite of an item in one row, so a single draw picks all three
    // together.
    struct Kind {
        EPropType type;
        const char* name;
        const char* sprite;  // the item atlas's name for it
    };
    static constexpr Kind kinds[] = {{EPropType::Hammer, "Hammer", "item_hammer"},
                                     {EPropType::Magnet, "Magnet", "item_magnet"},
                                     {EPropType::NextDice, "NextDice", "item_next_dice"},
                                     {EPropType::Undo, "Undo", "item_undo"}};
    // Valid indexes are 0 to 3, so the draw has to stay below 4. A kind added to the table is only
    // drawn if this bound grows with it.
    const Kind& kind = kinds[SharedRandom::Get().Range(0, 4)];
    propType = kind.type;
    // Despite the field's name this is the item's name, not the atlas key: a drawn magnet stores
    // "Magnet" here while the image uses "item_magnet".
    spriteName = kind.name;
    if (engine::Image* image = view->Image_Item1.get())
        image->SetSprite(AtlasManager::Instance().GetSprite("Item", kind.sprite));
    // The grant belongs to the refresh and not to a tap, so another refresh draws again and adds
    // one more item.
    ItemsManager::Instance().AddProp(propType, 1);
}

void RegisterAccountPanelTypes() {
    // The pages below name UIPage as their base, so the framework types are registered first if it
    // is not found.
    if (!engine::TypeRegistry::Instance().Get<UIPage>()) RegisterUIFrameworkTypes();
    RegisterPage<FbConfirmPanel>("FbConfirmPanel");
    RegisterPage<FbLoginPanel>("FbLoginPanel");
    RegisterPage<BindWarnPanel>("BindWarnPanel");
    RegisterPage<FacebookRewardPanel>("FacebookRewardPanel");
}

}  // namespace quell
