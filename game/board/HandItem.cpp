/*
 * Keeps the piece below the board and carries it through its life: BindDices takes over new dice
 * and flies them in, a tap turns a pair, and EndDrag either passes the dice to the controller or
 * sends the hand back. Init must run before the first drag, since SetOnProp relies on the sibling
 * index it stores. Layouts go through LayoutDices, which blocks further turns until its moves have
 * ended. During a drag SlowTick asks the controller where the piece would land and lets
 * GetCanCollectItems choose the dice that glow; EndDrag clears both highlights.
 */
#include "game/board/HandItem.h"

#include <algorithm>
#include <deque>
#include <map>

#include "core/audio/AudioManager.h"
#include "core/events/EventManager.h"
#include "core/log/QLog.h"
#include "data/records/GameRecorder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/board/DiceItem.h"
#include "game/board/MachinePanelX.h"
#include "game/board/SlotItem.h"
#include "game/controllers/GameControllerNormal.h"
#include "game/controllers/GuideData.h"
#include "game/machine/MachineDefine.h"
#include "game/rules/CombineLogic.h"
#include "game/rules/GameGraphic.h"
#include "ui/utils/UIUtils.h"

namespace quell {

namespace {

constexpr const char* kPredictErrorStep = "ON_PREDICT_ERROR_STEP";
constexpr float kFlyInTime = 0.2f;
constexpr float kFlyInBulge = 1.5f;
constexpr float kShadowFadeTime = 0.15f;
constexpr float kReturnTime = 0.2f;

BaseGameController* Controller() {
    return MachinePanelX::controller();
}

template <class F>
void ForEachSlot(const GameGraphic& graphic, F&& f) {
    for (int r = 0; r < graphic.RowCount(); ++r)
        for (int c = 0; c < graphic.ColCount(); ++c)
            if (SlotItem* slot = graphic.GetSlotItem(r, c)) f(*slot);
}

}  // namespace

void HandItem::Init() {
    CommonDrageItem::Init();
    if (engine::Transform* parent = gameObject().transform().parent())
        originIndex = parent->GetSiblingIndex();
}

// Sets how far a shadow lies below its die: 20 in the collect mode, 50 in the others, replacing
// the field's default of 40. Native size follows the sprite, so it is applied last.
void HandItem::InitWithGameType(GameType gameType) {
    const bool collect = gameType == GameType::Mini_Collect;
    shaodwDiffY = collect ? 20.0f : 50.0f;
    const std::string& sprite = collect ? EmojiShadow : DiceShadow;
    for (const engine::Ref<engine::Image>& ref : Shadows) {
        engine::Image* shadow = ref.get();
        if (!shadow) continue;
        if (!sprite.empty()) shadow->SetSpritePath(sprite);
        shadow->SetNativeSize();
    }
}

void HandItem::FindDiceRoot() {
    if (diceRoot) return;
    if (engine::GameObject* root = gameObject().FindChild("DiceRoot"))
        diceRoot = engine::Ref<engine::Transform>(&root->transform());
}

void HandItem::BindDices(const std::vector<DiceItem*>& items) {
    // Dice still held and not bound again would stay drawn on the hand, owned by nobody.
    for (DiceItem* held : diceItems)
        if (held && std::find(items.begin(), items.end(), held) == items.end()) {
            QLog::Warning("HandItem: a new piece replaced one still in the hand; its dice go back");
            held->KillSelf();
        }
    diceItems.clear();
    // Nulls are dropped here, which is why the counting and summing methods use the dice
    // unchecked. Indices then count real dice only: from {null, A, B}, A gets start node 0.
    for (DiceItem* dice : items)
        if (dice) diceItems.push_back(dice);
    FindDiceRoot();
    for (std::size_t i = 0; i < diceItems.size(); ++i) {
        engine::Transform* t = diceItems[i]->transform();
        if (!t) continue;
        // Parent first, then world position: with false the die keeps its local values under the
        // new parent, so a start position set earlier would shift. LayoutDices reads the resulting
        // local position as the start of the flight.
        if (engine::Transform* root = diceRoot.get()) t->SetParent(root, false);
        if (i < startTransforms.size())
            if (engine::Transform* start = startTransforms[i].get()) t->SetPosition(start->position());
    }
    direction = GDirection::left;
    LayoutDices(true);
}

// Places two dice half a step either side of the centre. With x 1 and y 0, a is the dice width
// plus a gap of 3, so die 0 stands at +a/2 and die 1 at -a/2. Any count above one yields two
// places, so a piece must not exceed two dice.
std::vector<glm::vec2> HandItem::LayoutPositions(int count, GDirection dir) {
    if (count <= 0) return {};
    if (count == 1) return {glm::vec2(0.0f)};
    const float a = (MachineDefine::DICE_WIDTH + 3.0f) * static_cast<float>(dir.x);
    const float b = (MachineDefine::DICE_HEIGHT + 3.0f) * static_cast<float>(dir.y);
    return {glm::vec2(a / 2.0f, b / 2.0f), glm::vec2(-a / 2.0f, -b / 2.0f)};
}

// Starts one move per die and counts them in pendingMoves_: for a pair the count goes 2, 1, 0, and
// at 0 the layout is complete. Without dice nothing starts and isRotating is left alone.
void HandItem::LayoutDices(bool flyIn) {
    const std::vector<glm::vec2> places = LayoutPositions(static_cast<int>(diceItems.size()), direction);
    if (places.empty()) return;
    for (DiceItem* dice : diceItems)
        if (engine::Transform* t = dice->transform()) engine::tweens::Kill(t);
    // Set after the kills: a killed move may run its callback while its generation is still the
    // current one, lowering the count or clearing the flag. These two lines overwrite whatever it
    // left.
    isRotating = true;
    pendingMoves_ = 0;
    // Moves of an earlier layout that end now are not counted.
    const int generation = ++layoutGeneration_;
    engine::Ref<engine::Component> self(this);
    auto moveDone = [self, generation] {
        auto* hand = dynamic_cast<HandItem*>(self.get());
        if (!hand || hand->layoutGeneration_ != generation) return;
        if (--hand->pendingMoves_ <= 0) hand->OnHandRotateComplete();
    };
    for (std::size_t i = 0; i < diceItems.size(); ++i) {
        engine::Transform* t = diceItems[i]->transform();
        if (!t) continue;
        const glm::vec3 to(places[i], 0.0f);
        ++pendingMoves_;
        if (flyIn) {
            const glm::vec3 from = t->localPosition();
            engine::Ref<engine::Transform> ref(t);
            engine::tweens::Progress(
                kFlyInTime,
                [ref, from, to](float p) {
                    if (engine::Transform* x = ref.get())
                        x->SetLocalPosition(UIUtils::ParabolaX(from, to, kFlyInBulge, p));
                },
                t)
                .SetEase(engine::Ease::OutSine)
                .OnKill(moveDone);
        } else {
            engine::tweens::LocalMove(*t, to, MachineDefine::ROTATE_TIME).OnKill(moveDone);
            if (i < Shadows.size())
                if (engine::Image* shadow = Shadows[i].get())
                    shadow->gameObject().transform().SetLocalPosition(to -
                                                                      glm::vec3(0.0f, shaodwDiffY, 0.0f));
        }
    }
    if (!flyIn && diceItems.size() == 2) {
        // In a vertical pair the upper die is drawn beneath the lower one.
        if (direction == GDirection::up) {
            if (engine::Transform* t = diceItems[0]->transform()) t->SetAsFirstSibling();
        } else if (direction == GDirection::down) {
            if (engine::Transform* t = diceItems[1]->transform()) t->SetAsFirstSibling();
        }
    }
    // With no movable die no callback will come, so the layout is closed here; otherwise
    // isRotating would stay true and Rotate would refuse further taps.
    if (pendingMoves_ == 0) OnHandRotateComplete();
}

// The controller is told the direction only now, when the dice have arrived; during a turn the
// hand's own direction is already the new one.
void HandItem::OnHandRotateComplete() {
    pendingMoves_ = 0;
    isRotating = false;
    if (BaseGameController* ctrl = Controller()) ctrl->handDir = direction;
}

// Works on a copy and empties the hand first, so whatever KillSelf sets off sees a hand without
// dice and cannot disturb the loop.
void HandItem::DeleteHandDices() {
    const std::vector<DiceItem*> dices = diceItems;
    diceItems.clear();
    for (DiceItem* dice : dices)
        if (dice) dice->KillSelf();
    beginDrag = false;
}

void HandItem::Reset() {
    engine::Transform& t = gameObject().transform();
    engine::tweens::Kill(&t);
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
}

int HandItem::GetHandDicesCount() const {
    return static_cast<int>(diceItems.size());
}

int HandItem::GetHandDicesNumber() const {
    int sum = 0;
    for (const DiceItem* dice : diceItems) sum += dice->number;
    return sum;
}

std::vector<int> HandItem::GetHandDicesNumbers() const {
    std::vector<int> numbers;
    for (const DiceItem* dice : diceItems) numbers.push_back(dice->number);
    return numbers;
}

// Moves the parent two places later among its siblings while the piece is held, so it is drawn
// over them: with originIndex 3 it goes to 5, then back to 3.
void HandItem::SetOnProp(bool isOn) {
    if (engine::Transform* parent = gameObject().transform().parent())
        parent->SetSiblingIndex(isOn ? originIndex + 2 : originIndex);
}

void HandItem::OnClick(engine::PointerEventData& /*event*/) {
    Rotate();
}

// The sound answers any tap, even on a single die or during a turn. The recorder counts a turn
// before the guide is consulted, so a tap the guide refuses is counted too.
void HandItem::Rotate() {
    AudioManager::Instance().PlaySound("dice_adjust");
    if (diceItems.size() < 2 || isRotating) return;
    BaseGameController* ctrl = Controller();
    if (ctrl)
        if (GameRecorder* recorder = ctrl->Recorder()) ++recorder->rotateNum;
    auto* normal = dynamic_cast<GameControllerNormal*>(ctrl);
    const bool guided = normal && normal->InGuide();
    if (guided) {
        const GuideData* step = normal->GetCurrentGuideData();
        if (!step || step->guideType != EGuideType::RotateDice || direction == step->targetDirection) return;
    }
    direction = GDirection::SimpleRote(direction);
    LayoutDices(false);
    if (guided && normal->CheckGuideDiceRotate(direction)) normal->TryNextGuide(EGuideType::RotateDice);
}

// Outside the guide, or with a controller of another type, dragging is free. Inside it only a
// PutDice step permits it, and a missing step refuses.
bool HandItem::CanDrag() {
    auto* normal = dynamic_cast<GameControllerNormal*>(Controller());
    if (!normal || !normal->InGuide()) return true;
    const GuideData* step = normal->GetCurrentGuideData();
    return step && step->guideType == EGuideType::PutDice;
}

void HandItem::BeginDrag(engine::PointerEventData& event) {
    CommonDrageItem::BeginDrag(event);
    // A return flight from the last drop may still be running and would pull the hand away from
    // the pointer.
    engine::tweens::Kill(&gameObject().transform());
    beginDrag = true;
    SetOnProp(true);
    if (diceItems.empty()) return;
    PlaceShadows();
    for (std::size_t i = 0; i < Shadows.size() && i < diceItems.size(); ++i)
        if (engine::Image* shadow = Shadows[i].get()) {
            engine::tweens::Kill(shadow);
            engine::tweens::Fade(*shadow, 1.0f, kShadowFadeTime);
        }
}

void HandItem::PlaceShadows() {
    for (std::size_t i = 0; i < Shadows.size() && i < diceItems.size(); ++i) {
        engine::Image* shadow = Shadows[i].get();
        engine::RectTransform* die = diceItems[i]->transform();
        if (!shadow || !die) continue;
        if (engine::RectTransform* shadowRect = shadow->gameObject().rectTransform())
            shadowRect->SetAnchoredPosition(die->anchoredPosition() - glm::vec2(0.0f, shaodwDiffY));
        else
            shadow->gameObject().transform().SetLocalPosition(die->localPosition() -
                                                              glm::vec3(0.0f, shaodwDiffY, 0.0f));
    }
}

// Clears all shadows, whatever the size of the piece, and stops their fades first, since a running
// fade-in would raise the alpha again.
void HandItem::HideShadows() {
    for (const engine::Ref<engine::Image>& ref : Shadows)
        if (engine::Image* shadow = ref.get()) {
            engine::tweens::Kill(shadow);
            shadow->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
        }
}

void HandItem::Drag(engine::PointerEventData& event) {
    CommonDrageItem::Drag(event);
    engine::Transform& t = gameObject().transform();
    engine::tweens::Kill(&t);
    engine::tweens::Scale(t, MachineDefine::HAND_SCALE, 0.15f);
}

void HandItem::StopAllSlotHighlights() {
    BaseGameController* ctrl = Controller();
    if (GameGraphic* graphic = ctrl ? ctrl->Graphic() : nullptr)
        ForEachSlot(*graphic, [](SlotItem& slot) { slot.StopDiceWilOnEffect(); });
}

void HandItem::StopAllBright() {
    BaseGameController* ctrl = Controller();
    if (GameGraphic* graphic = ctrl ? ctrl->Graphic() : nullptr)
        for (DiceItem* dice : graphic->UsedDices())
            if (dice) dice->StopBright();
}

void HandItem::SlowTick() {
    BaseGameController* ctrl = Controller();
    GameGraphic* graphic = ctrl ? ctrl->Graphic() : nullptr;
    if (!graphic || diceItems.empty()) return;
    std::vector<SlotItem*> slots;
    std::vector<DiceItem*> existing;
    const bool lands = ctrl->CheckDiceOn(diceItems, slots, existing, true);
    // A piece that does not fit may still leave some slots filled in; emptying the list turns the
    // highlights off and makes the prediction below come out empty.
    if (!lands) slots.clear();
    ForEachSlot(*graphic, [&slots](SlotItem& slot) {
        if (std::find(slots.begin(), slots.end(), &slot) != slots.end())
            slot.PlayDiceWillOnEffect();
        else
            slot.StopDiceWilOnEffect();
    });

    GetCanCollectItems(slots, diceItems);
    const bool glow = predictItems.size() >= 2;
    for (DiceItem* dice : graphic->UsedDices()) {
        if (!dice) continue;
        if (glow && std::find(predictItems.begin(), predictItems.end(), dice) != predictItems.end())
            dice->PlayBright();
        else
            dice->StopBright();
    }
}

void HandItem::EndDrag(engine::PointerEventData& /*event*/) {
    HideShadows();
    SetOnProp(false);
    engine::Transform& t = gameObject().transform();
    engine::tweens::Kill(&t);
    t.SetLocalScale(glm::vec3(1.0f));
    StopAllSlotHighlights();

    BaseGameController* ctrl = Controller();
    auto* normal = dynamic_cast<GameControllerNormal*>(ctrl);
    // While the board is busy a drop is refused outright: the piece comes back and nothing shakes.
    const bool accepting = normal && normal->IsAcceptingBoardActions() && !diceItems.empty();
    std::vector<SlotItem*> slots;
    std::vector<DiceItem*> existing;
    const bool lands = accepting && normal->CheckDiceOn(diceItems, slots, existing, false);
    bool placed = false;
    if (lands) {
        // Must run before HandleDiceOn: it compares the chosen slots with other empty ones, and
        // placing the dice changes the board.
        CheckIsErrorStep(diceItems, slots);
        const std::vector<DiceItem*> dices = diceItems;
        // Emptied before the call: if a new piece is bound while it runs, BindDices would take the
        // placed dice for leftovers and kill them.
        diceItems.clear();
        placed = normal->HandleDiceOn(slots, dices);
        // Refused after the checks (the board changed under the drop): the piece stays in the hand.
        if (!placed) diceItems = dices;
    }
    if (placed) {
        AudioManager::Instance().Vibrate();
    } else {
        engine::tweens::LocalMove(t, glm::vec3(0.0f), kReturnTime);
        if (accepting) {
            GameGraphic* graphic = normal->Graphic();
            const bool collect = normal->gameType() == GameType::Mini_Collect;
            for (std::size_t k = 0; k < existing.size(); ++k) {
                DiceItem* blocker = existing[k];
                if (!blocker) continue;
                blocker->PlayShake(static_cast<int>(k));
                if (!collect && graphic)
                    if (SlotItem* slot = graphic->GetSlotItem(blocker->row, blocker->col)) slot->PlayShake();
            }
        }
    }
    StopAllBright();
}

// Spreads breadth first from each landing cell over neighbouring dice with the hand die's number.
// For a 3 on (2,2) with 3s on (1,2) and (0,2), it finds (1,2), then (0,2) from there, and keeps
// both; with (1,2) alone the list ends empty.
void HandItem::GetCanCollectItems(const std::vector<SlotItem*>& slots, const std::vector<DiceItem*>& dices) {
    predictItems.clear();
    BaseGameController* ctrl = Controller();
    GameGraphic* graphic = ctrl ? ctrl->Graphic() : nullptr;
    if (!graphic || slots.empty() || dices.empty()) return;
    static constexpr int kNeighbours[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    for (std::size_t i = 0; i < slots.size() && i < dices.size(); ++i) {
        if (!slots[i] || !dices[i]) continue;
        const int value = dices[i]->number;
        std::deque<std::pair<int, int>> open{{slots[i]->row, slots[i]->col}};
        while (!open.empty()) {
            const auto [row, col] = open.front();
            open.pop_front();
            for (const auto& step : kNeighbours) {
                DiceItem* next = graphic->GetDiceItem(row + step[0], col + step[1]);
                if (!next || next->number != value) continue;
                // The result list doubles as the visited list, which ends the search on loops and
                // keeps the second hand die from adding a die again.
                if (std::find(predictItems.begin(), predictItems.end(), next) != predictItems.end()) continue;
                predictItems.push_back(next);
                open.emplace_back(next->row, next->col);
            }
        }
    }
    if (predictItems.empty()) return;
    std::map<int, int> counts;
    for (const DiceItem* dice : predictItems) ++counts[dice->number];
    tempPredictItems.clear();
    // Filtered by number: a pair of 3 and 5 touching two 3s and one 5 keeps the 3s and drops the
    // 5.
    for (DiceItem* dice : predictItems)
        if (counts[dice->number] >= 2) tempPredictItems.push_back(dice);
    predictItems.swap(tempPredictItems);
    tempPredictItems.clear();
}

// Stays silent when any die merges where it was dropped, and fires at most once per call. A lone 4
// dropped where it does not merge raises the event if some candidate slot would merge a 4.
void HandItem::CheckIsErrorStep(const std::vector<DiceItem*>& dices, const std::vector<SlotItem*>& slots) {
    BaseGameController* ctrl = Controller();
    CombineLogic* logic = ctrl ? ctrl->MatchLogic() : nullptr;
    if (!logic || dices.empty() || slots.size() < dices.size()) return;
    const std::vector<SlotItem*> candidates = logic->GetEmptyDiceNearNumber();
    if (candidates.empty()) return;
    auto mergesOn = [logic](const SlotItem* slot, int value) {
        return slot && logic->PredictCheckMatch(slot->row, slot->col, value);
    };
    for (std::size_t i = 0; i < dices.size(); ++i)
        if (mergesOn(slots[i], dices[i]->number)) return;
    if (dices.size() == 1) {
        for (const SlotItem* slot : candidates)
            if (mergesOn(slot, dices[0]->number)) {
                EventManager::TriggerEvent(kPredictErrorStep);
                return;
            }
        return;
    }
    // Either die of a pair can make the missed merge, but the other one needs room as well, hence
    // the test for a free neighbour that a lone die does not need.
    for (const DiceItem* dice : dices)
        for (const SlotItem* slot : candidates)
            if (mergesOn(slot, dice->number) && logic->HasNextEmptySlot(slot)) {
                EventManager::TriggerEvent(kPredictErrorStep);
                return;
            }
}

void HandItem::OnDestroy() {
    // The dice belong to the board page's pool; the hand only forgets them.
    diceItems.clear();
    predictItems.clear();
    // Move callbacks still under way carry an older generation and now return without touching the
    // hand.
    ++layoutGeneration_;
    CommonDrageItem::OnDestroy();
}

}  // namespace quell
