/*
 * Runs the achievement page: it builds the rows once, checks the content and redraws the rows
 * whenever the page is refreshed. Taps in a row come back through actions that lead to Collect,
 * CollectDoubled or Go. Collecting plays the floating awards, books the award with the achievement
 * manager and refreshes that row. A pending rewarded video, tracked by video_, holds back closing,
 * collecting and leaving for a game until it has been answered.
 */
#include "meta/panels/AchievementPanel.h"

#include <string>

#include "core/log/QLog.h"
#include "core/ui/UGUITools.h"
#include "data/tables/TableAchievement.h"
#include "data/tables/TableDataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/SpriteGetter.h"
#include "game/startup/PlayLogic.h"
#include "meta/achievements/AchievementSystemManager.h"
#include "meta/panels/AchievementItem.h"
#include "services/analytics/DotDefine.h"
#include "services/analytics/DotFactory.h"
#include "services/analytics/DotManager.h"
#include "services/platform/BasePlatform.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPageManager.h"

namespace quell {

void AchievementPanelView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    Button_Close = panel::Bind<engine::Button>(mono, "Button_Close");
    ItemsRoot = panel::BindNode(mono, "ItemsRoot");
    Button_Share = panel::Bind<engine::Button>(mono, "Button_Share");
    Button_NewGame = panel::Bind<engine::Button>(mono, "Button_NewGame");
    AwardItem = panel::BindNode(mono, "AwardItem");
    AwardsEffect = panel::Bind<engine::CanvasGroup>(mono, "AwardsEffect");
}

void AchievementPanel::OnInit() {
    UIPageRelateView::OnInit();
    panel::OnClick(view->Button_Close.get(), this, &AchievementPanel::ClickClose);
    panel::OnClick(view->Button_Share.get(), this, &AchievementPanel::ClickShare);
    panel::OnClick(view->Button_NewGame.get(), this, &AchievementPanel::ClickNewGame);
}

// The flag is set before the root is checked, so building is tried only once. If the root is
// missing, holders_ stays 0 and ContentProblems then keeps the page from opening.
void AchievementPanel::BuildItems() {
    itemsBuilt_ = true;
    engine::GameObject* root = view->ItemsRoot.get();
    if (!root) return;
    engine::Transform& list = root->transform();
    holders_ = list.childCount();
    // The actions live in the rows and capture a Ref to the page rather than a bare pointer; the
    // cast yields null if the page is gone, and the tap does nothing.
    engine::Ref<UIController> self(this);
    // A holder's position is its achievement kind, so reordering the holders in the layout would
    // attach rows to the wrong achievements. holders_ keeps the full child count, so surplus
    // holders are still reported.
    for (int k = 0; k < holders_ && k < kHolderCount; ++k) {
        auto* item = AddItemInstance<AchievementItem>(&list.GetChild(k)->gameObject(), false);
        if (!item) continue;
        _itemList.push_back(item);
        item->SetUp(static_cast<AchievementType>(k));
        item->GetAwardAction = [self](AchievementItem& it) {
            if (auto* page = dynamic_cast<AchievementPanel*>(self.get())) page->Collect(it, 1);
        };
        item->RvGetAwardAction = [self](AchievementItem& it) {
            if (auto* page = dynamic_cast<AchievementPanel*>(self.get())) page->CollectDoubled(it);
        };
        item->GoAction = [self](AchievementItem& it) {
            if (auto* page = dynamic_cast<AchievementPanel*>(self.get())) page->Go(it);
        };
    }
}

// Checks the row count as well as the holder count, because a holder on which no item could be
// made is skipped while building. The table's own problems are appended after that.
std::vector<std::string> AchievementPanel::ContentProblems() const {
    std::vector<std::string> problems;
    if (holders_ != kHolderCount || static_cast<int>(_itemList.size()) != kHolderCount)
        problems.push_back("the page has " + std::to_string(holders_) + " achievement holders, not " +
                           std::to_string(kHolderCount));
    for (std::string& problem : AchievementSystemManager::ContentProblems())
        problems.push_back(std::move(problem));
    return problems;
}

// Rows are built before the check because the check counts them. Any problem is logged and closes
// the page before a row is refreshed.
void AchievementPanel::OnRefresh(const std::any& args) {
    UIPageRelateView::OnRefresh(args);
    // A request left over from an earlier showing would otherwise keep the buttons locked.
    video_.Reset();
    if (!itemsBuilt_) BuildItems();
    const std::vector<std::string> problems = ContentProblems();
    if (!problems.empty()) {
        for (const std::string& problem : problems) QLog::Error("AchievementPanel not opened: " + problem);
        panel::Close(*this);
        return;
    }
    for (AchievementItem* item : _itemList) item->Refresh();
}

// Leaving is refused while a video is pending, since its answer still has to reach this page.
void AchievementPanel::ClickClose() {
    if (video_.Pending()) return;
    panel::Close(*this);
    UIPageManager::Instance().OpenPage("LobbyPanel");
}

void AchievementPanel::ClickShare() {
    BasePlatform::Instance().Share("", "", "");
    auto position = DotFactory::GetParam();
    position->SetInt("Position", 2);
    DotManager::Dot(DotDefine::clickshare, std::move(position));
}

void AchievementPanel::ClickNewGame() {
    if (video_.Pending()) return;
    PlayLogic::Instance().StartGameMain();
}

// The animation comes first because it looks up the awards by the current level; if accepting
// moves the record on, it would show the next level's awards instead.
void AchievementPanel::Collect(AchievementItem& item, int multiplier) {
    if (video_.Pending()) return;
    PlayAwardAnim(item.achievementType());
    AchievementSystemManager::Instance().AcceptAchievementAward(item.achievementType(), multiplier);
    item.Refresh();
}

// The item is held by a Ref because it may be gone when the video ends. Without a reward nothing
// is collected. Collect checks Pending itself, so this relies on video_ having ended the request
// before it calls back.
void AchievementPanel::CollectDoubled(AchievementItem& item) {
    engine::Ref<UIController> holder(&item);
    video_.Start(*this, ERVType::None, [this, holder](bool rewarded) {
        auto* alive = dynamic_cast<AchievementItem*>(holder.get());
        if (rewarded && alive) Collect(*alive, 2);
    });
}

// The kind is copied before the page closes, so neither the choice of destination nor the
// analytics event touches the item afterwards.
void AchievementPanel::Go(AchievementItem& item) {
    if (video_.Pending()) return;
    const AchievementType kind = item.achievementType();
    panel::Close(*this);
    UIPageManager& pages = UIPageManager::Instance();
    if (kind == AchievementType::MiniGamePlayed)
        pages.OpenPage("ChallengesPanel");
    else if (kind == AchievementType::SpinNum)
        pages.OpenPage("DailyBonusPanel");
    else
        PlayLogic::Instance().StartGameMain();
    auto param = DotFactory::GetParam();
    param->SetInt("achievement_type", static_cast<int>(kind));
    DotManager::Dot(DotDefine::achievement_go, std::move(param));
}

// Purely visual: if the effect node, the icon template or the table row is missing, it returns and
// the collection goes ahead without it.
void AchievementPanel::PlayAwardAnim(AchievementType kind) {
    const std::optional<AchievementData> data = AchievementSystemManager::Instance().GetAchievementData(kind);
    TableRow<TableAchievement> row =
        TableDataManager::Instance().GetAchievementTable(static_cast<int>(kind), data ? data->Level : 0);
    engine::CanvasGroup* effect = view->AwardsEffect.get();
    const engine::GameObject* original = view->AwardItem.get();
    if (!effect || !original || !row) return;
    engine::GameObject& shown = effect->gameObject();
    // Icons of the previous collection are still children of the effect node and would float up
    // again with the new ones.
    UGUITools::DestroyChildren(&shown.transform());
    for (const ItemPair& award : row->awards) {
        engine::GameObject* icon = UGUITools::AddChild(&shown, *original);
        if (!icon) continue;
        icon->SetActive(true);
        if (auto* image = icon->GetComponentInChildren<engine::Image>(true))
            image->SetSprite(SpriteGetter::GetItemIcon(static_cast<EPropType>(award.id)));
        // The table's count, also for a doubled collection.
        if (auto* label = icon->GetComponentInChildren<engine::Text>(true))
            label->SetText("x" + std::to_string(award.count));
    }
    shown.SetActive(true);
    effect->SetAlpha(0.0f);
    engine::Transform& moving = shown.transform();
    moving.SetLocalPosition({0.0f, 0.0f, 0.0f});
    // A second collection can arrive while the first still floats. The old sequences would go on
    // moving and fading the same node, and the old completion would hide it in the middle of the
    // new animation.
    quence1.Kill(false);
    quence2.Kill(false);
    engine::Ref<engine::GameObject> node(&shown);
    // The node rises to 50, rests for a second, rises to 100 and is then hidden. With the default
    // step of 0.8 seconds that takes 0.8 + 1.0 + 0.8 = 2.6 seconds.
    quence1 = engine::Sequence::Create();
    quence1.Append(engine::tweens::LocalMove(moving, {0.0f, 50.0f, 0.0f}, waritinghTime))
        .AppendInterval(1.0f)
        .Append(engine::tweens::LocalMove(moving, {0.0f, 100.0f, 0.0f}, waritinghTime))
        .OnComplete([node] { panel::SetActive(node, false); });
    // Runs beside the movement with the same durations, so the awards fade in while rising, stay
    // opaque during the rest and are transparent when the node is hidden.
    quence2 = engine::Sequence::Create();
    quence2.Append(engine::tweens::Fade(*effect, 1.0f, waritinghTime))
        .AppendInterval(1.0f)
        .Append(engine::tweens::Fade(*effect, 0.0f, waritinghTime));
}

}  // namespace quell
