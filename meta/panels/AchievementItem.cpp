/*
 * Draws one achievement row and passes its button taps on to whoever owns the row. OnInit binds
 * the view, SetUp fixes the achievement kind and the art that depends only on it, and Refresh
 * redraws whatever depends on the current level and count. Refresh can be repeated after a
 * collection, while SetUp has to come first because Refresh reads the kind it stores. The row
 * changes no achievement data itself: the owner does that in the actions it installs and then
 * calls Refresh.
 */
#include "meta/panels/AchievementItem.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/tables/TableAchievement.h"
#include "data/tables/TableDataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/board/SpriteGetter.h"
#include "meta/achievements/AchievementSystemManager.h"

namespace quell {

namespace {

// Looks at direct children only and stops at the first one with the name, even if that child has
// no Image, in which case the result is null. A null node is accepted, so callers can pass an
// unbound frame.
engine::Image* ChildImage(engine::GameObject* node, std::string_view name) {
    if (!node) return nullptr;
    engine::Transform& t = node->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        engine::GameObject& child = t.GetChild(i)->gameObject();
        if (child.name() == name) return child.GetComponent<engine::Image>();
    }
    return nullptr;
}

}  // namespace

void AchievementItemView::InjectMono(UIMono* mono) {
    UIViewBase::InjectMono(mono);
    TextSlider = panel::Bind<engine::Text>(mono, "TextSlider");
    TextDesc = panel::Bind<engine::Text>(mono, "TextDesc");
    TextComplete = panel::Bind<engine::Text>(mono, "TextComplete");
    IconMedal = panel::Bind<engine::Image>(mono, "IconMedal");
    Slider = panel::Bind<engine::Slider>(mono, "Slider");
    IconReward = panel::Bind<engine::Image>(mono, "IconReward");
    BronzeMedal = panel::BindNode(mono, "BronzeMedal");
    SilverMedal = panel::BindNode(mono, "SilverMedal");
    GlodMedal = panel::BindNode(mono, "GlodMedal");
    Check = panel::BindNode(mono, "Check");
    BtnGet = panel::Bind<engine::Button>(mono, "BtnGet");
    BtnRv = panel::Bind<engine::Button>(mono, "BtnRv");
    BtnGo = panel::Bind<engine::Button>(mono, "BtnGo");
    Box = panel::BindNode(mono, "Box");
}

// The row owns its view and has to create it before SetUp or Refresh, which both use view_ without
// a check.
void AchievementItem::OnInit() {
    view_ = std::make_unique<AchievementItemView>();
    view_->InjectMono(uiMono.get());
    UIItem::OnInit();
}

// The achievement page calls this once per row, when it builds its list; that is also where the
// click handlers are attached.
void AchievementItem::SetUp(AchievementType kind) {
    _achievementType = kind;
    panel::OnClick(view_->BtnGet.get(), this, &AchievementItem::ClickGet);
    panel::OnClick(view_->BtnRv.get(), this, &AchievementItem::ClickRv);
    panel::OnClick(view_->BtnGo.get(), this, &AchievementItem::ClickGo);

    // A kind without a record is treated as level 0, here and in Refresh, so a new player sees the
    // first level's row.
    const std::optional<AchievementData> data = AchievementSystemManager::Instance().GetAchievementData(kind);
    const int level = data ? data->Level : 0;
    const int k = static_cast<int>(kind);
    if (TableRow<TableAchievement> row = TableDataManager::Instance().GetAchievementTable(k, level))
        panel::SetText(view_->TextComplete, row->completedText);
    const std::array<engine::GameObject*, 3> frames{view_->BronzeMedal.get(), view_->SilverMedal.get(),
                                                    view_->GlodMedal.get()};
    // Index 0 is bronze, 1 silver and 2 gold, and the same index selects the sprite. The last
    // argument separates the frame's picture (true) from that of the medal inside it (false).
    for (int i = 0; i < 3; ++i) {
        if (!frames[i]) continue;
        if (auto* frame = frames[i]->GetComponent<engine::Image>())
            frame->SetSprite(SpriteGetter::GetMedalSprite(k, i, true));
        if (engine::Image* medal = ChildImage(frames[i], "Medal"))
            medal->SetSprite(SpriteGetter::GetMedalSprite(k, i, false));
    }
}

// The number of awards decides what is visible: none hides both the box and the icon, one shows
// the icon with its count, and two or more show the box alone.
void AchievementItem::RefreshAward(int level) {
    TableRow<TableAchievement> row =
        TableDataManager::Instance().GetAchievementTable(static_cast<int>(_achievementType), level);
    const std::size_t awards = row ? row->awards.size() : 0;
    engine::GameObject* icon = view_->IconReward ? &view_->IconReward->gameObject() : nullptr;
    panel::SetActive(view_->Box, awards > 1);
    if (icon) icon->SetActive(awards == 1);
    // Past this point there is exactly one award and therefore a valid row, so front() cannot hit
    // an empty list.
    if (awards != 1 || !icon) return;
    const ItemPair& award = row->awards.front();
    view_->IconReward->SetSprite(SpriteGetter::GetItemIcon(static_cast<EPropType>(award.id)));
    if (auto* count = icon->GetComponentInChildren<engine::Text>(true))
        count->SetText("x" + std::to_string(award.count));
}

// Reads the record and table row afresh and sets the visibility of both the finished and the
// unfinished layout, so a row can switch between them without leftovers.
void AchievementItem::Refresh() {
    AchievementSystemManager& achievements = AchievementSystemManager::Instance();
    const std::optional<AchievementData> data = achievements.GetAchievementData(_achievementType);
    const int level = data ? data->Level : 0;
    const int count = data ? data->Count : 0;
    const int k = static_cast<int>(_achievementType);
    TableRow<TableAchievement> row = TableDataManager::Instance().GetAchievementTable(k, level);
    panel::SetText(view_->TextDesc, row ? row->desc : std::string());
    // Medal art is indexed 0 to 2, so a level of 3 keeps showing index 2.
    if (engine::Image* medal = view_->IconMedal.get())
        medal->SetSprite(SpriteGetter::GetMedalSprite(k, std::min(level, 2), false));
    RefreshAward(level);

    engine::GameObject* slider = view_->Slider ? &view_->Slider->gameObject() : nullptr;
    auto showButton = [](const engine::Ref<engine::Button>& button, bool shown) {
        if (engine::Button* b = button.get()) b->gameObject().SetActive(shown);
    };
    engine::GameObject* complete = view_->TextComplete ? &view_->TextComplete->gameObject() : nullptr;
    // With nothing left to collect, the check mark and the completion text replace the bar and the
    // three buttons.
    if (achievements.IsAllAwardsAccepted(_achievementType)) {
        if (complete) complete->SetActive(true);
        panel::SetActive(view_->Check, true);
        if (slider) slider->SetActive(false);
        showButton(view_->BtnGet, false);
        showButton(view_->BtnRv, false);
        showButton(view_->BtnGo, false);
    } else {
        if (slider) slider->SetActive(true);
        panel::SetActive(view_->Check, false);
        if (complete) complete->SetActive(false);
        const int target = row ? row->target : 0;
        // From level 2 on the text stops at the target: 130 of 100 reads "100 / 100". Below that
        // it shows the real count, "130 / 100". The bar is given the uncapped ratio in both cases.
        const int shown = level >= 2 ? std::min(count, target) : count;
        panel::SetText(view_->TextSlider, std::to_string(shown) + " / " + std::to_string(target));
        // The content check keeps targets above 0; a broken row shows an empty bar.
        if (slider)
            view_->Slider->SetValue(target > 0 ? static_cast<float>(count) / static_cast<float>(target)
                                               : 0.0f);
        // Collecting and going to play exclude each other: a reached level offers the plain and
        // the video button, an unreached one only the go button.
        const bool reached = achievements.IsAchievementReached(_achievementType);
        showButton(view_->BtnGet, reached);
        showButton(view_->BtnRv, reached);
        showButton(view_->BtnGo, !reached);
    }
    const std::array<engine::GameObject*, 3> frames{view_->BronzeMedal.get(), view_->SilverMedal.get(),
                                                    view_->GlodMedal.get()};
    // A medal appears once its level has been passed. Level 2 satisfies 2 > 0 and 2 > 1, so bronze
    // and silver show and gold stays hidden.
    for (int i = 0; i < 3; ++i)
        if (engine::Image* medal = ChildImage(frames[i], "Medal")) medal->gameObject().SetActive(level > i);
}

// Calling an empty std::function throws, so a tap on a row without an installed action is ignored.
// The other two handlers do the same.
void AchievementItem::ClickGet() {
    if (GetAwardAction) GetAwardAction(*this);
}

void AchievementItem::ClickRv() {
    if (RvGetAwardAction) RvGetAwardAction(*this);
}

void AchievementItem::ClickGo() {
    if (GoAction) GoAction(*this);
}

}  // namespace quell
