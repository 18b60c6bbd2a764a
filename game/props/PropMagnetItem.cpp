/*
 * Drags a booster over the board and merges the isolated pair of equal dice it is dropped on.
 * BeginDrag hands the controller all such pairs for its dice mask, SlowTick previews the pair
 * under the magnet, and EndDrag passes to Check, which either merges or sends the magnet home.
 * Preview and drop both go through DiceUnder and PairOf, so they pick pairs by the same rule. A
 * magnet is spent only after the controller has accepted the merge.
 */
#include "game/props/PropMagnetItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/board/DiceItem.h"
#include "game/controllers/BaseGameController.h"
#include "game/controllers/ItemsManager.h"
#include "game/props/PropItem.h"
#include "game/rules/CombineLogic.h"
#include "game/startup/PlayLogic.h"

namespace quell {

namespace {

void SetAlpha(engine::Image* picture, float alpha) {
    if (!picture) return;
    engine::Color c = picture->color();
    c.a = alpha;
    picture->SetColor(c);
}

BaseGameController* Controller() {
    return PlayLogic::Instance().Controller();
}

void Show(const engine::Ref<engine::GameObject>& node, bool on) {
    if (engine::GameObject* go = node.get()) go->SetActive(on);
}

}  // namespace

// Callers test for a size of exactly 2, so a missing die, controller or merge logic ends up as the
// same empty answer as a die without an isolated partner.
std::vector<DiceItem*> PropMagnetItem::PairOf(DiceItem* dice) {
    BaseGameController* ctrl = Controller();
    CombineLogic* logic = ctrl ? ctrl->MatchLogic() : nullptr;
    std::vector<DiceItem*> pair;
    if (!dice || !logic || !logic->HasOnlyTwoConnectDice(dice->row, dice->col, pair)) pair.clear();
    return pair;
}

void PropMagnetItem::Init() {
    CommonDrageItem::Init();
    originPosition = transform().localPosition();
}

// With none left the drag is refused, which leaves the tap to OnClick and its offer.
bool PropMagnetItem::CanDrag() {
    return ItemsManager::Instance().GetCount(EPropType::Magnet) > 0;
}

void PropMagnetItem::OnPointerDown(engine::PointerEventData& event) {
    // Cleared before the base handler runs, so a drag started from that handler keeps its mark. A
    // further press during a drag must not clear it either.
    if (!beginDrag) pressDragged_ = false;
    CommonDrageItem::OnPointerDown(event);
}

void PropMagnetItem::OnClick(engine::PointerEventData& /*event*/) {
    if (pressDragged_) return;
    if (ItemsManager::Instance().GetCount(EPropType::Magnet) <= 0) PropItem::OpenAddOffer(EPropType::Magnet);
}

void PropMagnetItem::BeginDrag(engine::PointerEventData& event) {
    CommonDrageItem::BeginDrag(event);
    pressDragged_ = true;
    SetAlpha(image.get(), 1.0f);
    engine::Transform& t = transform();
    // Ends a glide home still running from an earlier drop, which would otherwise work against the
    // drag.
    engine::tweens::Kill(&t);
    engine::tweens::Scale(t, glm::vec3(1.5f, 1.5f, 1.0f), 0.2f);
    BaseGameController* ctrl = Controller();
    if (CombineLogic* logic = ctrl ? ctrl->MatchLogic() : nullptr)
        ctrl->ShowDiceMask(logic->GetAllTwoConnectDice());
}

void PropMagnetItem::Drag(engine::PointerEventData& event) {
    CommonDrageItem::Drag(event);
    Show(connectEffect, true);
}

DiceItem* PropMagnetItem::DiceUnder() const {
    BaseGameController* ctrl = Controller();
    return ctrl ? ctrl->CheckDiceOn(&transform()) : nullptr;
}

void PropMagnetItem::SlowTick() {
    BaseGameController* ctrl = Controller();
    if (!ctrl) return;
    DiceItem* dice = DiceUnder();
    if (!dice) {
        ctrl->StopMagnetWillOnEffect();
        Show(magnetEffect, false);
        CancelRotate();
        return;
    }
    const std::vector<DiceItem*> pair = PairOf(dice);
    if (pair.size() != 2) return;
    // PairOf puts the hovered die first, so index 1 is the one that would be pulled in.
    const DiceItem* partner = pair[1];
    ctrl->PlayMagnetWillOnEffect(pair, dice);
    if (engine::GameObject* effectNode = magnetEffect.get()) {
        const glm::vec3 a = dice->transform() ? dice->transform()->position() : glm::vec3(0.0f);
        const glm::vec3 b = partner->transform() ? partner->transform()->position() : glm::vec3(0.0f);
        glm::vec3 mid = (a + b) * 0.5f;
        // The effect sits halfway between the two dice: x positions 1 and 2 give 1.5. Depth is
        // fixed at 0 whatever the dice have.
        mid.z = 0.0f;
        effectNode->transform().SetPosition(mid);
        effectNode->transform().SetLocalEulerAngles({0.0f, 0.0f, dice->col == partner->col ? 90.0f : 0.0f});
        effectNode->SetActive(true);
    }
    // The first flag means a partner at a lower column or a higher row. Dice in one row differ
    // only in column and dice in one column only in row, so one of the two tests decides.
    UpdateRotate(dice->col != partner->col, partner->col < dice->col || dice->row < partner->row);
}

void PropMagnetItem::TurnTo(float degrees) {
    // One turn at a time; the slow tick asks again every 0.1 s.
    if (rotateTween_) rotateTween_->Kill();
    rotateTween_ = engine::tweens::LocalRotateZ(transform(), degrees, 0.2f);
}

// Picks the angle that faces the partner: higher row -180, lower row 0, higher column -90, lower
// column -270. For a die at column 2 with its partner at column 1, both flags are true and index 3
// gives -270.
void PropMagnetItem::UpdateRotate(bool isLandscape, bool isFirst) {
    std::size_t index = 0;
    if (isLandscape && isFirst)
        index = 3;
    else if (isLandscape)
        index = 1;
    else if (isFirst)
        index = 2;
    TurnTo(rotates[index]);
}

void PropMagnetItem::CancelRotate() {
    TurnTo(rotates[0]);
}

void PropMagnetItem::EndDrag(engine::PointerEventData& event) {
    CommonDrageItem::EndDrag(event);
    Check();
    // Comes after Check, whose Kill on the same transform could otherwise stop the turn back.
    CancelRotate();
}

void PropMagnetItem::Check() {
    BaseGameController* ctrl = Controller();
    // Must be looked up before the magnet is moved home, since the die is found from the
    // transform's current position.
    DiceItem* dice = DiceUnder();
    if (ctrl) ctrl->StopMagnetWillOnEffect();
    Show(magnetEffect, false);
    if (ctrl) ctrl->HideDiceMask();
    Show(connectEffect, false);

    const std::vector<DiceItem*> pair = PairOf(dice);
    // The tests run left to right, so HandleMagnetDice is reached only with a full pair and a
    // magnet in stock; its result decides whether one is spent.
    const bool merged = ctrl && pair.size() == 2 &&
                        ItemsManager::Instance().GetCount(EPropType::Magnet) > 0 &&
                        ctrl->HandleMagnetDice(pair, dice);
    engine::Transform& t = transform();
    if (merged) {
        engine::tweens::Kill(&t);
        t.SetLocalScale(glm::vec3(1.0f));
        t.SetLocalPosition(originPosition);
        SetAlpha(image.get(), kRestAlpha);
        ItemsManager::Instance().UseProp(EPropType::Magnet, 1);
        PropItem::SendUseEvents(EPropType::Magnet, "usemagnet");
        if (PropItem* button = propItem.get()) button->Refresh();
        return;
    }
    engine::tweens::Kill(&t);
    engine::tweens::Scale(t, 1.0f, 0.2f);
    engine::Ref<engine::Image> picture = image;
    // The picture stays visible during the glide and fades only on arrival. The callback holds its
    // own image reference instead of this component.
    engine::tweens::LocalMove(t, originPosition, 0.2f).OnComplete([picture] {
        SetAlpha(picture.get(), kRestAlpha);
    });
}

}  // namespace quell
