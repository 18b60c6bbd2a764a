/*
 * Runs the board page: it builds the slot grid from a layout, supplies pooled dice, and shows the
 * hand, scores, timers, combos, guide and skins. OnInit hooks up events and buttons, while Init
 * rebuilds the board and has to run before dice are requested. Nodes are reached through the view
 * and the current round through controller(), and either may be missing. Old slots and dice are
 * kept for one more round, because the replaced round may still point at them. Delayed callbacks
 * hold a Ref or a weak token so that they do nothing once their target is gone.
 */
#include "game/board/MachinePanelX.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include <fmt/core.h>

#include "core/async/AsyncProcessorManager.h"
#include "core/events/EventManager.h"
#include "core/log/QLog.h"
#include "data/records/GameRecorder.h"
#include "data/settings/GameSetting.h"
#include "engine/anim/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateClone.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/board/ComboItem.h"
#include "game/board/HandItem.h"
#include "game/board/MachineGuideMask.h"
#include "game/board/MachineGuideMaskHoles.h"
#include "game/board/MachineSkin.h"
#include "game/board/ShowNode.h"
#include "game/board/SlotItem.h"
#include "game/board/SlotPanel.h"
#include "game/board/SpriteGetter.h"
#include "game/controllers/BaseGameController.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/machine/MachineDefine.h"
#include "game/props/PropDiamondItem.h"
#include "game/rules/EffectComponent.h"
#include "game/rules/GameGraphic.h"
#include "game/startup/PlayLogic.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/challenges/DailyChallengeManager.h"
#include "meta/challenges/records/ChallengeManager.h"
#include "services/analytics/DotManager.h"
#include "ui/framework/UIMono.h"
#include "ui/pages/UIPageManager.h"
#include "ui/text/UITextNumberAnimation.h"

namespace quell {

namespace {

// The tween reads and writes through a Ref, so a destroyed slider is ignored. The slider is also
// passed as the tween's target, the same pointer SetTargetSliderValue gives to Kill.
void TweenSliderTo(engine::Slider& slider, float to, float duration) {
    engine::Ref<engine::Slider> ref(&slider);
    engine::tweens::To([ref] { return ref ? ref->value() : 0.0f; },
                       [ref](const float& v) {
                           if (ref) ref->SetValue(v);
                       },
                       to, duration, &slider);
}

// At once rather than at the end of the frame: the new board is built on the same nodes now.
void DestroyChildrenNow(engine::RectTransform* node) {
    if (!node) return;
    // The children are gathered first, because destroying them while walking the node's own child
    // list would change that list under the loop.
    std::vector<engine::GameObject*> children;
    for (const auto& child : node->gameObject().children()) children.push_back(child.get());
    for (engine::GameObject* child : children) engine::DestroyImmediate(child);
}

}  // namespace

MachinePanelX::MachinePanelX() = default;

// Covers a page that is deleted without OnDestroyed; the flag keeps the listener from being
// removed twice.
MachinePanelX::~MachinePanelX() {
    if (listening_)
        EventManager::RemoveEventListener(ON_MACHINE_SKIN_CHANGED, this, &MachinePanelX::ChangeMachineSkin);
}

BaseGameController* MachinePanelX::controller() {
    return PlayLogic::Instance().Controller();
}

// Null both without a round and when the round is run by another kind of controller.
GameControllerNormal* MachinePanelX::gameControllerNormal() {
    return dynamic_cast<GameControllerNormal*>(controller());
}

void MachinePanelX::OnInit() {
    UIPageRelateView::OnInit();
    ShowNode(view->EffectRoot, true);
    EventManager::AddEventListener(ON_MACHINE_SKIN_CHANGED, this, &MachinePanelX::ChangeMachineSkin);
    // Set right after the listener is added, so that OnDestroyed and the destructor know there is
    // something to remove.
    listening_ = true;
    // The buttons may outlive the page while the page manager is torn down.
    engine::Ref<UIController> self(this);
    if (engine::Button* box = view->ButtonBox.get())
        box->onClick.AddListener([self] {
            if (auto* panel = dynamic_cast<MachinePanelX*>(self.get())) panel->ShowBoxTip();
        });
    if (engine::Button* setting = view->Button_Setting.get())
        setting->onClick.AddListener([self] {
            if (auto* panel = dynamic_cast<MachinePanelX*>(self.get())) panel->ClickSettingButton();
        });
}

void MachinePanelX::OnDestroyed() {
    if (listening_) {
        EventManager::RemoveEventListener(ON_MACHINE_SKIN_CHANGED, this, &MachinePanelX::ChangeMachineSkin);
        listening_ = false;
    }
    UIPageRelateView::OnDestroyed();
}

// Prepares the page for a round, and may be called again for the next one. The order matters: old
// dice go before the board they stand on, InitSlot supplies the template the pool copies, and the
// skins are collected before one is applied.
void MachinePanelX::Init() {
    DropDice();
    InitSlot();

    // The two empty actions leave a die untouched by the pool itself; GetDice and RemoveDice do
    // the scaling, hiding and reparenting around it. The maker captures this, so the pool depends
    // on the page.
    dicePool = std::make_unique<ObjectPool<DiceItem>>(
        ObjectPool<DiceItem>::Action{}, ObjectPool<DiceItem>::Action{}, [this] { return MakeDice(); },
        // A die the pool lets go of takes its node with it.
        [](DiceItem* dice) {
            // DropDice destroys the nodes ahead of the items, so the node may already be gone
            // here.
            if (engine::GameObject* go = dice->gameObject()) engine::Destroy(go);
        },
        // Dice are re-used all round long, never shrunk away.
        false);
    // The template serves only as the source for MakeDice and must not appear on the board as a
    // die.
    if (UIMono* tmpl = diceTemplate.get()) ShowNode(&tmpl->gameObject(), false);

    InitEffects();
    CollectCombos();
    ShowNode(view->GemLightEffect, false);
    CollectSkins();
    ChangeMachineSkin(GameSetting::Instance().BackgroundSkinId());
}

// Makes one die for the pool: a copy of the template under the pool node, with a DiceItem
// attached. Returns null when the template, the pool node or the copy is missing, and GetDice
// passes that null on.
std::unique_ptr<DiceItem> MachinePanelX::MakeDice() {
    UIMono* tmpl = diceTemplate.get();
    engine::GameObject* poolNode = view->DicePool.get();
    if (!tmpl || !poolNode) {
        QLog::Error("MachinePanelX: no dice template or dice pool node");
        return nullptr;
    }
    engine::GameObject* obj = engine::Instantiate(tmpl->gameObject(), *poolNode);
    if (!obj) return nullptr;
    // Every node is recorded, so DropDice can also destroy those of dice that are out on the board
    // or in the hand.
    diceObjects_.emplace_back(obj);
    auto* dice = AddItemInstance<DiceItem>(obj, true);
    // AddItemInstance leaves the item owned by the page. Unlink takes that ownership back so it
    // can pass to the pool; otherwise the die would have two owners.
    std::unique_ptr<UIItem> owned = Unlink(dice);
    // The cast is sound because the item was created as a DiceItem just above.
    return std::unique_ptr<DiceItem>(static_cast<DiceItem*>(owned.release()));
}

// Takes down the dice of the previous round. The hand and the next-dice list let go of their
// pointers first. Afterwards dicePool is empty, so GetDice fails until Init has made a new pool.
void MachinePanelX::DropDice() {
    if (quell::HandItem* hand = HandItem()) hand->diceItems.clear();
    preNextSlotItems.reset();
    for (const engine::Ref<engine::GameObject>& obj : diceObjects_)
        if (engine::GameObject* go = obj.get()) engine::DestroyImmediate(go);
    diceObjects_.clear();
    // The replaced round may still hold its dice until the next round start drops it, so their
    // items outlive it by one round; only their nodes go now.
    retiredDicePool_ = std::move(dicePool);
}

// Builds the board from the round's layout and hands the slots to its GameGraphic. ClearBoard runs
// first, so a failed load leaves the page without a board rather than with the old one.
void MachinePanelX::InitSlot() {
    ClearBoard();
    BaseGameController* ctrl = controller();
    std::string path = ctrl ? ctrl->GetSlotPath() : std::string();
    if (path.empty()) path = kDefaultSlotPath;
    std::shared_ptr<const engine::Template> layout = engine::Resources::LoadTemplate(path);
    engine::RectTransform* root = view->SlotPanelRoot.get();
    if (!layout || !root) {
        QLog::Error("MachinePanelX: cannot build the board from " + path);
        return;
    }
    engine::GameObject* board = layout->Instantiate(root->gameObject());
    SlotPanel* panel = board ? board->GetComponent<SlotPanel>() : nullptr;
    if (!panel) {
        QLog::Error("MachinePanelX: the board layout has no SlotPanel: " + path);
        return;
    }
    slotPanel = engine::Ref<SlotPanel>(panel);
    // These sizes are shared by the whole game and change with each layout, so they are set before
    // any slot or die is made.
    MachineDefine::DICE_WIDTH = panel->DiceWidth;
    MachineDefine::DICE_HEIGHT = panel->DiceHeight;
    diceTemplate = panel->diceTemplate;
    SlotLayer = panel->slotLayer;

    const int rows = panel->row;
    const int cols = panel->col;
    std::vector<SlotItem*> slots;
    if (engine::RectTransform* layer = SlotLayer.get(); layer && cols > 0) {
        int i = 0;
        for (UIMono* mono : layer->gameObject().GetComponentsInChildren<UIMono>(true)) {
            // The search can also return the layer's own UIMono, which is no cell and would shift
            // every index by one.
            if (&mono->gameObject() == &layer->gameObject()) continue;
            // The index advances before the active test, so a switched-off cell makes no slot but
            // still takes up its place in the grid.
            const int index = i++;
            if (!mono->gameObject().activeSelf()) continue;
            auto* slot = AddItemInstance<SlotItem>(&mono->gameObject(), true);
            // Cells are read row by row: with 5 columns, index 7 becomes row 1, column 2.
            slot->row = index / cols;
            slot->col = index % cols;
            slots.push_back(slot);
        }
    }
    // Kept for BuildCellNodes, and for the next ClearBoard, which has to remove exactly these
    // items.
    oldSlots = slots;

    GameGraphic* graphic = ctrl ? ctrl->Graphic() : nullptr;
    if (graphic) {
        graphic->Init(rows, cols, slots);
        // Neither callback captures anything, so the round's graphic holds no pointer to the page
        // through them.
        graphic->SetDiceRelease([](DiceItem* dice) { dice->KillSelf(); });
        graphic->SetSlotReset([](SlotItem* slot) { slot->Kill(); });
    }

    // Slot positions must be final before the cell nodes are put on them.
    if (engine::Scene* scene = engine::Scene::Current()) engine::UpdateCanvases(*scene);
    if (engine::RectTransform* layer = SlotLayer.get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*layer);
    BuildCellNodes();
}

// Removes the old board before a new one is built; on the first call there are no slots and only
// the root's children are cleared.
void MachinePanelX::ClearBoard() {
    if (!oldSlots.empty()) {
        // Their nodes go with the layout below; the items stay for the replaced round, which may
        // still point at them until the next round start drops it.
        retiredSlots_ = RemoveItems<SlotItem>(std::span<SlotItem* const>(oldSlots));
        oldSlots.clear();
    }
    // These point into the layout destroyed below. Emptying them keeps a failed build from leaving
    // links to the old board.
    slotPanel = {};
    diceTemplate = {};
    SlotLayer = {};
    DestroyChildrenNow(view->SlotPanelRoot.get());
}

// Puts one empty node per slot on the dice layer and one on the animation layer, each a copy of
// FakeSlot at the slot's world position. Needs oldSlots filled and the layout already computed.
void MachinePanelX::BuildCellNodes() {
    engine::RectTransform* diceLayer = view->DiceLayer.get();
    engine::RectTransform* animLayer = view->AnimLayer.get();
    engine::RectTransform* fakeSlot = view->FakeSlot.get();
    DestroyChildrenNow(diceLayer);
    DestroyChildrenNow(animLayer);
    BaseGameController* ctrl = controller();
    GameGraphic* graphic = ctrl ? ctrl->Graphic() : nullptr;
    if (!diceLayer || !animLayer || !fakeSlot) {
        QLog::Error("MachinePanelX: DiceLayer, AnimLayer or FakeSlot is missing");
        return;
    }
    std::vector<GameGraphic::Node> diceNodes;
    std::vector<GameGraphic::Node> animNodes;
    std::vector<SlotItem*> ordered = oldSlots;
    // Both node lists follow row, then column: (0,1) comes before (1,0). Sorting a copy leaves
    // oldSlots in its own order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const SlotItem* a, const SlotItem* b) {
        return a->row != b->row ? a->row < b->row : a->col < b->col;
    });
    auto copyOnto = [fakeSlot](engine::RectTransform* layer, const SlotItem* slot) {
        engine::GameObject* copy = engine::Instantiate(fakeSlot->gameObject(), layer->gameObject());
        if (engine::Transform* at = slot->transform()) copy->transform().SetPosition(at->position());
        // FakeSlot is hidden at the end of this method, so from the second round on its copies
        // would start out inactive.
        copy->SetActive(true);
        return GameGraphic::Node(copy->rectTransform());
    };
    for (const SlotItem* slot : ordered) {
        // Both lists grow together, so the same index means the same slot in each.
        diceNodes.push_back(copyOnto(diceLayer, slot));
        animNodes.push_back(copyOnto(animLayer, slot));
    }
    if (graphic) graphic->InitLayers(GameGraphic::Node(animLayer), diceNodes, animNodes);
    ShowNode(&fakeSlot->gameObject(), false);
}

// Takes a die from the pool, or null if Init has not run or no die could be made. Callers have to
// check the result.
DiceItem* MachinePanelX::GetDice() {
    if (!dicePool) {
        QLog::Error("MachinePanelX: the dice pool is not made yet");
        return nullptr;
    }
    DiceItem* dice = dicePool->Get();
    if (!dice) return nullptr;
    // A reused die may come back scaled by an earlier animation.
    if (engine::Transform* t = dice->transform()) t->SetLocalScale(glm::vec3(1.0f));
    return dice;
}

// Prepares a hidden die with its number and seal; the caller has to show it, as BindNextHandDices
// does. The seal is stored before Refresh so that Refresh already finds it.
DiceItem* MachinePanelX::CreateInDice(int number, SealType seal) {
    DiceItem* dice = GetDice();
    if (!dice) return nullptr;
    dice->sealType = seal;
    dice->SetActive(false);
    dice->Refresh();
    dice->SetValue(number, seal, SealType::None, 0.0f);
    return dice;
}

// Takes the same steps as the overload above, with the frozen flag in place before SetValue runs.
DiceItem* MachinePanelX::CreateInDice(int number, bool isFrozen, SealType seal) {
    DiceItem* dice = GetDice();
    if (!dice) return nullptr;
    dice->sealType = seal;
    dice->SetActive(false);
    dice->Refresh();
    dice->isFrozen = isFrozen;
    dice->SetValue(number, seal, SealType::None, 0.0f);
    return dice;
}

// Returns a die to the pool. Release comes last, because from then on GetDice may hand the same
// die out again, and it must already be hidden, moved and out of the draw orders.
void MachinePanelX::RemoveDice(DiceItem* diceItem) {
    if (!diceItem) return;
    diceItem->SetActive(false);
    if (engine::Transform* t = diceItem->transform())
        if (engine::GameObject* poolNode = view->DicePool.get()) t->SetParent(&poolNode->transform(), false);
    RemoveUIOrders(diceItem->orderList());
    // Between DropDice and the new pool in Init there is nothing to return the die to.
    if (dicePool) dicePool->Release(diceItem);
}

GameGraphic* MachinePanelX::DiceGraphic() {
    BaseGameController* ctrl = controller();
    return ctrl ? ctrl->Graphic() : nullptr;
}

// The view is checked too, so this can be called before the page has one. The return type is
// qualified because the method's name hides the class inside MachinePanelX.
quell::HandItem* MachinePanelX::HandItem() const {
    return view ? view->Hand.get() : nullptr;
}

engine::RectTransform* MachinePanelX::AnimLayer() const {
    return view ? view->AnimLayer.get() : nullptr;
}

void MachinePanelX::BindHandDices(const std::vector<DiceItem*>& dices) {
    if (quell::HandItem* hand = HandItem()) hand->BindDices(dices);
}

void MachinePanelX::ResetHand() {
    if (quell::HandItem* hand = HandItem()) hand->Reset();
}

void MachinePanelX::DeleteHandDices() {
    if (quell::HandItem* hand = HandItem()) hand->DeleteHandDices();
}

// Without a hand the count is 0, the same answer as for an empty hand.
int MachinePanelX::GetHandDicesCount() const {
    quell::HandItem* hand = HandItem();
    return hand ? hand->GetHandDicesCount() : 0;
}

int MachinePanelX::GetHandDicesNumber() const {
    quell::HandItem* hand = HandItem();
    return hand ? hand->GetHandDicesNumber() : 0;
}

std::vector<int> MachinePanelX::GetHandDicesNumbers() const {
    quell::HandItem* hand = HandItem();
    return hand ? hand->GetHandDicesNumbers() : std::vector<int>{};
}

// Shows the dice of the next hand under NextRoot and remembers them for DeleteNextHandDices. A
// list bound earlier is replaced without its dice being released, so that method has to run first.
void MachinePanelX::BindNextHandDices(const std::vector<DiceItem*>& dices) {
    preNextSlotItems = dices;
    engine::RectTransform* nextRoot = view->NextRoot.get();
    for (DiceItem* dice : dices) {
        if (!dice) continue;
        dice->SetActive(true);
        if (engine::Transform* t = dice->transform()) {
            if (nextRoot) t->SetParent(nextRoot, false);
            // The scale is set after the change of parent, so each die has scale 1 relative to
            // NextRoot.
            t->SetLocalScale(glm::vec3(1.0f));
        }
    }
}

void MachinePanelX::DeleteNextHandDices() {
    if (preNextSlotItems) {
        // The loop works on a copy, so it stays valid even if KillSelf leads to a change of the
        // stored list.
        const std::vector<DiceItem*> dices = *preNextSlotItems;
        for (DiceItem* dice : dices) {
            if (!dice) continue;
            if (engine::Transform* t = dice->transform()) t->SetLocalScale(glm::vec3(1.0f));
            dice->KillSelf();
        }
    }
    preNextSlotItems.reset();
}

void MachinePanelX::ClickNextDices() {
    if (BaseGameController* ctrl = controller()) ctrl->RefreshHandDices();
}

// Shows the score and updates the records with it. The bar is computed from AchievementManager and
// not from the argument, so the score has to be booked there first.
void MachinePanelX::SetCurrentScore(int score) {
    if (UITextNumberAnimation* label = view->TxtScore.get()) label->SetTextNumber(score);
    RefreshScoreSlider();
    ChallengeManager& records = ChallengeManager::Instance();
    // Only a strictly higher score counts: with a record of 500, another 500 changes nothing,
    // while 501 moves the target label and marks the round as record-breaking.
    if (score > records.GetHighestScoreRecord()) {
        records.RecordHighestScore(score);
        if (UITextNumberAnimation* target = view->TxtTarget.get()) target->SetTextNumber(score);
        if (BaseGameController* ctrl = controller())
            if (GameRecorder* recorder = ctrl->Recorder()) recorder->RecordBroke = true;
    }
    records.RecordTodayScore(score);
}

// Shows progress within the current level, for the two modes that use the bar this way. With a
// level from 100 to 300 and a score of 150, the bar goes to 50 / 200 = 0.25.
void MachinePanelX::RefreshScoreSlider() {
    BaseGameController* ctrl = controller();
    const GameType type = ctrl ? ctrl->gameType() : GameType::None;
    if (type != GameType::MainGame && type != GameType::Mini_Collect) return;
    engine::Slider* slider = view->CurrentScoreSlider.get();
    if (!slider) return;
    const AchievementManager& scores = AchievementManager::Instance();
    const int levelScore = scores.GetCurrentLevelScore();
    const int span = scores.nextScore - levelScore;
    // A level without a next mark shows an empty bar rather than dividing by zero.
    const float v =
        span > 0 ? static_cast<float>(scores.currentScore - levelScore) / static_cast<float>(span) : 0.0f;
    // The value here is a share from 0 to 1, while SetTargetSliderMaxValue gives the same slider a
    // range in raw points, so the range is set again each time.
    slider->SetMaxValue(1.0f);
    // A new level lowers the share, say from 0.9 to 0.1. The bar then jumps to empty and fills up
    // instead of running backwards.
    if (slider->value() > v) slider->SetValue(0.0f);
    TweenSliderTo(*slider, v, 0.2f);
}

void MachinePanelX::SetNextScore(int score) {
    if (UITextNumberAnimation* target = view->TxtTarget.get()) target->SetTextNumber(score);
}

// Takes raw points, not a share, so SetTargetSliderMaxValue has to have set the range before.
void MachinePanelX::SetTargetSliderValue(int val, GameType gameType) {
    engine::Slider* slider = view->CurrentScoreSlider.get();
    if (!slider) return;
    if (gameType == GameType::Mini_OverMax) {
        slider->SetValue(0.0f);
        return;
    }
    // Stops the previous run so that two tweens do not write to the slider at once.
    engine::tweens::Kill(slider);
    TweenSliderTo(*slider, static_cast<float>(val), 0.2f);
}

void MachinePanelX::SetTargetSliderMaxValue(int maxVal, GameType gameType) {
    engine::Slider* slider = view->CurrentScoreSlider.get();
    if (!slider) return;
    if (gameType == GameType::Mini_OverMax) {
        slider->SetMaxValue(1.0f);
        slider->SetValue(1.0f);
        return;
    }
    // The range comes before the values: with a maximum of 50, a later value of 20 fills two
    // fifths of the bar.
    slider->SetMaxValue(static_cast<float>(maxVal));
    slider->SetValue(0.0f);
}

// Fills the gift bar with the share of the next reward already earned: 30 of 120 gives 0.25. In
// Mini_OverMax the bar stays empty.
void MachinePanelX::SetRewardSliderValue(int val) {
    engine::Image* gift = view->GiftSlider.get();
    if (!gift) return;
    BaseGameController* ctrl = controller();
    if (ctrl && ctrl->gameType() == GameType::Mini_OverMax) {
        gift->SetFillAmount(0.0f);
        return;
    }
    engine::tweens::Kill(gift);
    const int need = AchievementManager::Instance().GenerateNextRewardScoreNeed();
    // No reward step left to fill: the bar stays empty instead of dividing by zero.
    const float fill = need > 0 ? static_cast<float>(val) / static_cast<float>(need) : 0.0f;
    engine::tweens::Fill(*gift, fill, 0.25f);
}

// The maximum is not needed, because SetRewardSliderValue works out the share itself; this call
// only empties the bar.
void MachinePanelX::SetRewardSliderMaxValue(int /*maxVal*/) {
    engine::Image* gift = view->GiftSlider.get();
    if (!gift) return;
    BaseGameController* ctrl = controller();
    if (!ctrl || ctrl->gameType() != GameType::Mini_OverMax) engine::tweens::Kill(gift);
    gift->SetFillAmount(0.0f);
}

// Shows the header that belongs to the mode and hides the others, so it can also be used to switch
// from one mode to another.
void MachinePanelX::RefreshWithGameType(GameType gameType) {
    ShowNode(view->TopScore, gameType == GameType::MainGame || gameType == GameType::Mini_Crowded);
    ShowNode(view->LimitTimeRoot, gameType == GameType::Mini_TimeLimit);
    ShowNode(view->SaveChainDiceRoot, gameType == GameType::Mini_Chain);
    ShowNode(view->CollectRoot, gameType == GameType::Mini_Collect);
    ShowNode(view->OverMaxUI, gameType == GameType::Mini_OverMax);

    if (gameType == GameType::Mini_Collect) {
        auto sprite =
            SpriteGetter::GetDiceSprite(MachineDefine::COLLECT_NUMBER, GameType::Mini_Collect, false, false);
        if (engine::Image* icon = view->TargetIcon.get()) icon->SetSprite(sprite);
        // The picture that PlayEmojiFly sends to the counter has to match the counter's own icon.
        if (engine::Image* emoji = view->EmojiEffect.get()) emoji->SetSprite(sprite);
    }
    if (gameType == GameType::Mini_OverMax) {
        if (engine::GameObject* header = view->OverMaxUI.get()) {
            const DailyChallengeManager& challenges = DailyChallengeManager::Instance();
            std::optional<DailyData> daily = challenges.GetDailyData(challenges.NowOverMaxIndex);
            // Without data for the day the target is 0, and the sprite is requested for that
            // number.
            const int target = daily ? static_cast<int>(daily->maxValue) : 0;
            if (auto* image = header->GetComponentInChildren<engine::Image>(true))
                image->SetSprite(SpriteGetter::GetDiceSprite(target, GameType::Mini_OverMax, false, false));
            if (auto* text = header->GetComponentInChildren<engine::Text>(true)) text->SetText("x1");
        }
    }
}

void MachinePanelX::SetCollectTargetValue(int targetNum) {
    if (engine::Text* text = view->TextCollect.get()) text->SetText(fmt::format("x{0}", targetNum));
}

void MachinePanelX::SetCollectSaveValue(int targetNum) {
    if (engine::Text* text = view->TextSave.get()) text->SetText(fmt::format("x {0}", targetNum));
}

std::string MachinePanelX::FormatLimitTime(float limitSeconds) {
    // Whole seconds; a negative or non-finite time reads as zero.
    const double whole = std::isfinite(limitSeconds) && limitSeconds > 0.0f ? std::floor(limitSeconds) : 0.0;
    // Hours are dropped: 3725 seconds leave 125 and read "02 : 05", and exactly 3600 reads "00 :
    // 00".
    const long long s = static_cast<long long>(std::fmod(whole, 3600.0));
    return fmt::format("{:02} : {:02}", s / 60, s % 60);
}

void MachinePanelX::ShowLimitTime(float limitSeconds) {
    if (engine::Text* text = view->limitTime.get()) text->SetText(FormatLimitTime(limitSeconds));
}

void MachinePanelX::ClickSettingButton() {
    UIPageManager::Instance().OpenPage("SettingPanel");
    DotManager::Dot("Clicksettingingame");
}

// Fades the tip in and hides it after 2 seconds. Pressing again restarts both the fade and the
// wait.
void MachinePanelX::ShowBoxTip() {
    engine::CanvasGroup* tip = view->CgBoxTip.get();
    if (!tip) return;
    engine::tweens::Kill(tip);
    tip->SetAlpha(0.0f);
    ShowNode(&tip->gameObject(), true);
    engine::tweens::Fade(*tip, 1.0f, 0.2f);
    std::weak_ptr<int> alive = alive_;
    // Without this the timer of the earlier press would hide the tip too soon.
    if (boxTipTimer_) AsyncProcessorManager::RemoveProcessor(boxTipTimer_);
    boxTipTimer_ = AsyncProcessorManager::AddTimeProcessor(2.0f, [this, alive] {
        if (alive.expired()) return;
        // The timer has run, so its id is cleared and the next press does not try to remove it.
        boxTipTimer_ = 0;
        HideBoxTip();
    });
}

void MachinePanelX::HideBoxTip() {
    engine::CanvasGroup* tip = view->CgBoxTip.get();
    if (!tip) return;
    engine::tweens::Fade(*tip, 0.0f, 0.2f);
    engine::Ref<engine::CanvasGroup> ref(tip);
    // The node is switched off once the 0.2 second fade should be over; a tip that is still partly
    // visible is left active.
    AsyncProcessorManager::AddTimeProcessor(0.2f, [ref] {
        // A tip shown again meanwhile stays.
        if (ref && ref->alpha() <= 0.0f) ShowNode(&ref->gameObject(), false);
    });
}

void MachinePanelX::OpenRayMask() {
    ShowNode(view->RayMask, true);
}

void MachinePanelX::CloseRayMask() {
    ShowNode(view->RayMask, false);
}

void MachinePanelX::PropErrorHandle(PropItem* /*prop*/) {}

// Null when the view, the node or the component is missing; the three methods below rely on this
// check.
PropDiamondItem* MachinePanelX::DiamondItem() const {
    engine::GameObject* node = view ? view->Diamond.get() : nullptr;
    return node ? node->GetComponent<PropDiamondItem>() : nullptr;
}

// Null means that there is no diamond booster or that it returned no die.
DiceItem* MachinePanelX::ShowGem() {
    PropDiamondItem* diamond = DiamondItem();
    return diamond ? diamond->DiamondAchieved() : nullptr;
}

void MachinePanelX::RefreshAchievement() {
    if (PropDiamondItem* diamond = DiamondItem()) diamond->RefreshAchievement();
}

void MachinePanelX::ClearAchievement() {
    if (PropDiamondItem* diamond = DiamondItem()) diamond->ClearAchievement();
}

// Starts the box animation and calls back after one second. The wait runs even without a box, so
// the caller can go on either way; if the page is gone by then, the callback is not called.
void MachinePanelX::PlayRewardBoxFly(std::function<void()> callback) {
    engine::GameObject* box = view->RewardBox.get();
    if (box)
        if (auto* animator = box->GetComponentInChildren<engine::Animator>(true)) animator->Play("BoxAwake");
    std::weak_ptr<int> alive = alive_;
    engine::Ref<engine::GameObject> boxRef(box);
    AsyncProcessorManager::AddTimeProcessor(1.0f, [this, alive, boxRef, callback = std::move(callback)] {
        if (alive.expired()) return;
        // Read after the animation's first second and stored before the callback, which can
        // therefore use it.
        if (engine::GameObject* b = boxRef.get()) rewardBoxPosition = b->transform().position();
        if (callback) callback();
    });
}

// Levels count from 1: level 1 gives the first label. Level 0 or below is reported as an error,
// while a level beyond the last label quietly gives null.
ComboItem* MachinePanelX::GetCombo(int level) const {
    const int index = level - 1;
    if (index < 0) {
        QLog::Error(fmt::format("MachinePanelX: no combo label for level {}", level));
        return nullptr;
    }
    // Chains may run longer than the authored labels; beyond them there is simply none.
    if (index >= static_cast<int>(comboItems.size())) return nullptr;
    return comboItems[static_cast<std::size_t>(index)].get();
}

// Without a limit rectangle the corners keep the caller's values, so they should be filled in
// beforehand.
void MachinePanelX::GetComboLimit(std::array<glm::vec3, 4>& corners) const {
    if (engine::RectTransform* limit = view->ComboLimit.get()) corners = limit->GetWorldCorners();
}

ComboItem* MachinePanelX::GetGemCombo() const {
    return view->ComboGem.get();
}

ComboItem* MachinePanelX::GetFullCombo() const {
    return view->ComboFull.get();
}

// Initialises every combo label below the root and lists the numbered ones for GetCombo. Their
// order in the hierarchy decides the level, so moving a label there changes which level shows it.
void MachinePanelX::CollectCombos() {
    comboItems.clear();
    engine::RectTransform* root = view->ComboRoot.get();
    if (!root) return;
    for (ComboItem* combo : root->gameObject().GetComponentsInChildren<ComboItem>(true)) {
        combo->Init(this);
        // The gem and full-board labels have getters of their own; in the list they would shift
        // the levels after them.
        if (combo == view->ComboGem.get() || combo == view->ComboFull.get()) continue;
        comboItems.emplace_back(combo);
    }
}

quell::MachineGuideMask* MachinePanelX::GetGuideMask() const {
    return view->MachineGuideMask.get();
}

MachineGuideMaskHoles* MachinePanelX::GetGuideHoles() const {
    return view->GuideHoles.get();
}

// Moves the hand under the guide mask's root while keeping its place on screen. ResumeUIWithGuide
// undoes this, so the two calls belong together.
void MachinePanelX::AdjustUIWithGuide() {
    quell::HandItem* hand = HandItem();
    quell::MachineGuideMask* mask = GetGuideMask();
    if (!hand || !mask || !mask->HandRoot) return;
    // World positions are only right once the page has been laid out.
    if (engine::Scene* scene = engine::Scene::Current()) engine::UpdateCanvases(*scene);
    hand->transform().SetParent(mask->HandRoot.get(), true);
}

void MachinePanelX::ResumeUIWithGuide() {
    quell::HandItem* hand = HandItem();
    engine::RectTransform* spawner = view->SpawnerRectTrans.get();
    if (!hand || !spawner) return;
    // The layout is brought up to date first here too, since the move keeps the hand's world
    // position.
    if (engine::Scene* scene = engine::Scene::Current()) engine::UpdateCanvases(*scene);
    hand->transform().SetParent(spawner, true);
}

// Inactive skins are included, so parts that are hidden now also get the right look. Runs after
// InitSlot, so that skins within the new board are found as well.
void MachinePanelX::CollectSkins() {
    machineSkins.clear();
    engine::GameObject* root = gameObject();
    if (!root) return;
    for (MachineSkin* skin : root->GetComponentsInChildren<MachineSkin>(true)) {
        skin->Init();
        machineSkins.emplace_back(skin);
    }
}

// Reduces the id to two looks: 0 and 1 give look 1, and 2 or more gives look 2. Called by Init and
// by the skin event; before CollectSkins has run the list is empty and nothing changes.
void MachinePanelX::ChangeMachineSkin(int id) {
    const int index = id < 2 ? 1 : 2;
    for (const engine::Ref<MachineSkin>& skin : machineSkins)
        if (MachineSkin* s = skin.get()) s->ChangeSkin(index);
}

// The dice skin belongs to the current board, so the call has no effect while no board is built.
void MachinePanelX::ChangeDiceSkin(int skinId) {
    if (SlotPanel* panel = slotPanel.get()) panel->ChangeSkin(skinId);
}

}  // namespace quell
