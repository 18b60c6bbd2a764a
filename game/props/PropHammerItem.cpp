/*
 * Lets the player drag a hammer onto a die and break it. BeginDrag lifts the hammer and masks the
 * board, SlowTick previews the die under the head, and EndDrag leaves the verdict to Check. A hit
 * spends one hammer and plays a timed swing that ends in FinishSwing, while a miss goes straight
 * to GoHome. Both ways end at originPosition with the picture nearly transparent. inAnim blocks a
 * new drag during the swing, and alive_ guards the timers that use this item.
 */
#include "game/props/PropHammerItem.h"

#include "core/async/AsyncProcessorManager.h"
#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/board/DiceItem.h"
#include "game/controllers/BaseGameController.h"
#include "game/controllers/ItemsManager.h"
#include "game/props/PropItem.h"
#include "game/rules/EffectComponent.h"
#include "game/rules/GameGraphic.h"
#include "game/startup/PlayLogic.h"

namespace quell {

namespace {

// Ice alone does not count here: only seals that include a chain put a die out of the hammer's
// reach.
bool Chained(const DiceItem* dice) {
    return dice->sealType == SealType::ChainSeal || dice->sealType == SealType::IceAndChainSeal;
}

void SetAlpha(engine::Image* picture, float alpha) {
    if (!picture) return;
    engine::Color c = picture->color();
    c.a = alpha;
    picture->SetColor(c);
}

BaseGameController* Controller() {
    return PlayLogic::Instance().Controller();
}

}  // namespace

void PropHammerItem::Init() {
    CommonDrageItem::Init();
    if (engine::Animator* a = anim.get()) a->SetEnabled(false);
    if (EffectComponent* hit = effect.get()) hit->gameObject().SetActive(false);
    // Both ways home return to this spot, so Init must run while the hammer is at rest.
    originPosition = transform().localPosition();
    if (!anchor)
        if (engine::GameObject* head = gameObject().FindChild("anchor"))
            anchor = engine::Ref<engine::Transform>(&head->transform());
    // Keeps a second Init from registering the hint listener twice.
    if (!listening_) {
        EventManager::AddEventListener(HAMMER_HINT, this, &PropHammerItem::OnHint);
        listening_ = true;
    }
}

void PropHammerItem::OnDestroy() {
    if (listening_) EventManager::RemoveEventListener(HAMMER_HINT, this, &PropHammerItem::OnHint);
    listening_ = false;
}

void PropHammerItem::OnHint() {
    if (PropItem* button = propItem.get()) button->Shake();
}

bool PropHammerItem::CanDrag() {
    return ItemsManager::Instance().GetCount(EPropType::Hammer) > 0 && !inAnim;
}

void PropHammerItem::OnPointerDown(engine::PointerEventData& event) {
    // A further press during a drag must not clear the flag, or the release could pass for a tap.
    if (!beginDrag) pressDragged_ = false;
    CommonDrageItem::OnPointerDown(event);
}

void PropHammerItem::OnClick(engine::PointerEventData& /*event*/) {
    // Dragging the last hammer takes the count from 1 to 0. Without this return, a click arriving
    // from the same press would find 0 and open the offer page.
    if (pressDragged_) return;
    if (ItemsManager::Instance().GetCount(EPropType::Hammer) <= 0) PropItem::OpenAddOffer(EPropType::Hammer);
}

void PropHammerItem::BeginDrag(engine::PointerEventData& event) {
    CommonDrageItem::BeginDrag(event);
    pressDragged_ = true;
    SetAlpha(image.get(), 1.0f);
    engine::Transform& t = transform();
    // The hammer can be picked up while still gliding home. That glide has to stop, or it would
    // pull against the finger and fade the picture on arrival.
    engine::tweens::Kill(&t);
    engine::tweens::Scale(t, glm::vec3(1.5f, 1.5f, 1.0f), 0.2f);
    if (engine::GameObject* l = light.get()) {
        l->SetActive(true);
        if (auto* glow = l->GetComponent<engine::Image>()) SetAlpha(glow, 1.0f);
    }
    BaseGameController* ctrl = Controller();
    GameGraphic* graphic = ctrl ? ctrl->Graphic() : nullptr;
    if (!graphic) return;
    std::vector<DiceItem*> breakable;
    for (DiceItem* dice : graphic->UsedDices())
        if (!Chained(dice)) breakable.push_back(dice);
    ctrl->ShowDiceMask(breakable);
}

// Measures from the hammer's head, not from the finger, and falls back to the item's own position
// when there is no anchor. Preview and blow both use it, so they agree on the die.
DiceItem* PropHammerItem::DiceUnderAnchor() const {
    BaseGameController* ctrl = Controller();
    if (!ctrl) return nullptr;
    const engine::Transform* head = anchor.get();
    return ctrl->CheckDiceOn(head ? head->position() : transform().position());
}

void PropHammerItem::SlowTick() {
    BaseGameController* ctrl = Controller();
    if (!ctrl) return;
    DiceItem* dice = DiceUnderAnchor();
    if (!dice) {
        ctrl->StopHammerWillOnEffect();
    } else if (!Chained(dice)) {
        ctrl->PlayHammerWillOnEffect(dice);
    }
}

void PropHammerItem::EndDrag(engine::PointerEventData& event) {
    CommonDrageItem::EndDrag(event);
    BaseGameController* ctrl = Controller();
    if (ctrl) ctrl->StopHammerWillOnEffect();
    // The mask is lifted only after the blow has been decided.
    Check();
    if (ctrl) ctrl->HideDiceMask();
}

// Decides the drop. HandleBreakDice stands last in the condition because it acts on the board: the
// die, its chain and the count must pass first, so nothing breaks without a hammer to pay for it.
void PropHammerItem::Check() {
    BaseGameController* ctrl = Controller();
    DiceItem* dice = DiceUnderAnchor();
    // Taken before the break, because the effect plays 0.6 seconds later, when the die may be
    // gone.
    const glm::vec3 at = dice && dice->transform() ? dice->transform()->position() : glm::vec3(0.0f);
    // The controller refuses a chained die and a busy board; only a blow that lands is paid for.
    const bool hit = ctrl && dice && !Chained(dice) &&
                     ItemsManager::Instance().GetCount(EPropType::Hammer) > 0 && ctrl->HandleBreakDice(dice);
    std::weak_ptr<int> alive = alive_;
    if (hit) {
        inAnim = true;
        ItemsManager::Instance().UseProp(EPropType::Hammer, 1);
        PropItem::SendUseEvents(EPropType::Hammer, "usehammer");
        if (PropItem* button = propItem.get()) button->Refresh();
        if (engine::Animator* a = anim.get()) {
            a->SetEnabled(true);
            a->SetTrigger("hammer");
        }
        // The blow falls 0.6 seconds into a swing of 1.0, so sound and effect wait for the
        // animation to reach it.
        AsyncProcessorManager::AddTimeProcessor(kHitTime, [this, alive, at] {
            if (alive.expired()) return;
            AudioManager::Instance().PlaySound(AudioConst::HAMMER);
            if (EffectComponent* hitEffect = effect.get()) {
                hitEffect->transform().SetPosition(at);
                hitEffect->gameObject().SetActive(true);
                hitEffect->Play();
            }
        });
        AsyncProcessorManager::AddTimeProcessor(kSwingTime, [this, alive] {
            if (!alive.expired()) FinishSwing();
        });
    } else {
        GoHome();
    }
    // Runs after a hit and a miss alike, half a second after a swing would end. It captures
    // nothing and asks for the controller afresh, so it works even if this item is gone.
    AsyncProcessorManager::AddTimeProcessor(kSettleTime, [] {
        if (BaseGameController* now = Controller()) now->OnHammerDropSettled();
    });
}

void PropHammerItem::GoHome() {
    engine::Transform& t = transform();
    engine::tweens::Kill(&t);
    engine::tweens::Scale(t, 1.0f, 0.2f);
    engine::Ref<engine::Image> picture = image;
    // The picture stays visible during the glide and fades to its rest value on arrival. The
    // callback holds only the image Ref, not this.
    engine::tweens::LocalMove(t, originPosition, 0.2f).OnComplete([picture] {
        SetAlpha(picture.get(), kRestAlpha);
    });
    if (engine::GameObject* l = light.get()) l->SetActive(false);
}

void PropHammerItem::FinishSwing() {
    if (engine::Animator* a = anim.get()) {
        a->ResetTrigger("hammer");
        // The animator is switched off before the pose is reset, so it cannot write over the
        // values set below.
        a->SetEnabled(false);
    }
    engine::Transform& t = transform();
    engine::tweens::Kill(&t);
    t.SetLocalPosition(originPosition);
    t.SetLocalScale(glm::vec3(1.0f));
    if (engine::Image* picture = image.get()) {
        if (engine::RectTransform* rect = picture->gameObject().rectTransform()) rect->SetPivot({0.5f, 0.5f});
        picture->gameObject().transform().SetLocalScale(glm::vec3(1.0f));
        picture->gameObject().transform().SetLocalEulerAngles(glm::vec3(0.0f));
        SetAlpha(picture, kRestAlpha);
    }
    // From here CanDrag accepts the hammer again, provided one is left.
    inAnim = false;
    if (engine::GameObject* l = light.get()) l->SetActive(false);
}

}  // namespace quell
