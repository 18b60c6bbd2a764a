/*
 * Draws one die, plays its merges, seals and previews, and gives it back to its host at the end.
 * SetValue is the central redraw that skin, style, frozen, seal and merge steps go through.
 * Motions start their tweens at once and queue later steps with After, at delays matched to the
 * tween lengths. Host finds the owner of the die, and through it the grid and the animation layer.
 * Merged and broken dice finish in KillSelf.
 */
#include "game/board/DiceItem.h"

#include <glm/gtc/quaternion.hpp>

#include "core/async/AsyncProcessorManager.h"
#include "core/audio/AudioManager.h"
#include "core/events/EventManager.h"
#include "data/settings/GameSetting.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/IDiceHost.h"
#include "game/board/ShowNode.h"
#include "game/board/SlotItem.h"
#include "game/board/SpriteGetter.h"
#include "game/rules/EffectComponent.h"
#include "game/rules/EffectDefine.h"
#include "game/rules/EffectManager.h"
#include "game/rules/GameGraphic.h"
#include "game/rules/MatObject.h"
#include "game/startup/PlayLogic.h"
#include "ui/effects/UGUIColorEffect.h"
#include "ui/framework/UIMono.h"
#include "ui/layers/UIOrder.h"

namespace quell {

namespace {

constexpr const char* kShake = "Shake";
constexpr glm::quat kNoRotation(1.0f, 0.0f, 0.0f, 0.0f);

GameType CurrentGameType() {
    return PlayLogic::Instance().CurrentType();
}

// Runs `step` on the die after `seconds` of game time, unless the die is gone by then.
void After(float seconds, DiceItem* dice, std::function<void(DiceItem&)> step) {
    engine::Ref<DiceItem> self(dice);
    AsyncProcessorManager::AddTimeProcessor(seconds, [self, step = std::move(step)] {
        if (DiceItem* alive = self.get()) step(*alive);
    });
}

}  // namespace

DiceItem::DiceItem() = default;
DiceItem::~DiceItem() = default;

void DiceItem::OnInit() {
    UIItemRelateView::OnInit();
    const GameSetting& settings = GameSetting::Instance();
    skinId = settings.DiceSkinId();
    isNumberStyle = settings.DiceStyle();
    // The flag keeps a repeated OnInit from adding the listeners twice and tells OnDestroyed
    // whether there is anything to remove.
    if (!listening_) {
        EventManager::AddEventListener(GameSetting::ON_DICE_SKIN_CHANGED, this, &DiceItem::ChangeSkin);
        EventManager::AddEventListener(GameSetting::ON_DICE_STYLE_CHANGED, this, &DiceItem::ChangeDiceStyle);
        listening_ = true;
    }
    ShowNode(view->Mask, false);
    ShowNode(view->TetTest, false);
}

void DiceItem::OnDestroyed() {
    if (listening_) {
        EventManager::RemoveEventListener(GameSetting::ON_DICE_SKIN_CHANGED, this, &DiceItem::ChangeSkin);
        EventManager::RemoveEventListener(GameSetting::ON_DICE_STYLE_CHANGED, this,
                                          &DiceItem::ChangeDiceStyle);
        listening_ = false;
    }
    UIItemRelateView::OnDestroyed();
}

// Asks the item tree first, then climbs from the die's own node to the nearest UIMono whose
// controller is a host. Returns null when neither finds one, so callers check before using it.
IDiceHost* DiceItem::Host() {
    if (auto* host = dynamic_cast<IDiceHost*>(UIItem::GetTrunk(this))) return host;
    // A die kept by a pool rather than by the item tree still lies inside its page's nodes.
    for (engine::Transform* t = transform(); t; t = t->parent())
        if (auto* mono = t->gameObject().GetComponent<UIMono>())
            if (auto* host = dynamic_cast<IDiceHost*>(mono->mUICtrl.get())) return host;
    return nullptr;
}

void DiceItem::ResetShakeTrigger() {
    if (engine::Animator* anim = view ? view->Anim.get() : nullptr) anim->ResetTrigger(kShake);
}

void DiceItem::Vibrate() {
    AudioManager::Instance().Vibrate();
}

// Hangs the die back under the node of its own row and col, keeping its world position. It has to
// run before KillSelf, which sets both to 0. False means that the host or a needed node is missing
// and nothing moved.
bool DiceItem::ReturnToDiceLayer() {
    IDiceHost* host = Host();
    GameGraphic* graphic = host ? host->DiceGraphic() : nullptr;
    engine::RectTransform* node = graphic ? graphic->GetDiceLayerItem(row, col).get() : nullptr;
    if (!node || !transform()) return false;
    transform()->SetParent(node, true);
    return true;
}

// --- look

void DiceItem::SetValue(int value, SealType seal, SealType BeforeSeal, float Delay) {
    // Stored before the view check, so a die without a view still carries its value. The seal
    // argument only steers the drawing; sealType is left to the caller.
    number = value;
    if (!view) return;
    if (BeforeSeal == SealType::IceSeal) {
        // Only the ice breaks: the face and the chain stay as they are.
        auto breakIce = [](DiceItem& dice) {
            ShowNode(dice.view->ice, false);
            ShowNode(dice.view->IceBroke, true);
            After(1.0f, &dice, [](DiceItem& later) { ShowNode(later.view->IceBroke, false); });
        };
        // Delay counts only on this ice path; the redraw further down is immediate.
        if (Delay > 0.0f)
            After(Delay, this, breakIce);
        else
            breakIce(*this);
        return;
    }
    if (engine::Image* face = view->ImgDice.get())
        face->SetSprite(SpriteGetter::GetDiceSprite(number, CurrentGameType(), isFrozen, false));
    // A combined seal shows both nodes: going from IceAndChainSeal to IceSeal hides the chain,
    // keeps the ice and plays the chain break for a second.
    ShowNode(view->chain, seal == SealType::ChainSeal || seal == SealType::IceAndChainSeal);
    ShowNode(view->ice, seal == SealType::IceSeal || seal == SealType::IceAndChainSeal);
    if (BeforeSeal == SealType::ChainSeal || BeforeSeal == SealType::IceAndChainSeal) {
        ShowNode(view->ChainDie, true);
        After(1.0f, this, [](DiceItem& dice) { ShowNode(dice.view->ChainDie, false); });
    }
}

void DiceItem::ChangeSkin(int id) {
    skinId = id;
    SetValue(number, SealType::None, SealType::None, 0.0f);
}

void DiceItem::ChangeDiceStyle(bool numberStyle) {
    isNumberStyle = numberStyle;
    SetValue(number, sealType, SealType::None, 0.0f);
}

void DiceItem::SetFrozen(bool frozen) {
    isFrozen = frozen;
    // The diamond may land on a sealed die: its seal stays on show.
    SetValue(number, sealType, SealType::None, 0.0f);
}

void DiceItem::SetGray() {
    // Swaps the sprite only, so the next full redraw through SetValue brings the normal face back.
    if (engine::Image* face = view ? view->ImgDice.get() : nullptr)
        face->SetSprite(SpriteGetter::GetDiceSprite(number, CurrentGameType(), isFrozen, true));
}

void DiceItem::SetMask(bool enable) {
    if (view) ShowNode(view->Mask, enable);
}

void DiceItem::Refresh() {
    SetMask(false);
}

// --- motion

void DiceItem::PlayToTargetPosition(glm::vec3) {
    // The argument is unused: the die slides to its parent's origin, so it must already hang under
    // the destination node.
    if (engine::Transform* t = transform()) engine::tweens::LocalMove(*t, glm::vec3(0.0f), 0.15f);
}

// Flies a die that the merge uses up to the centre slot, on the animation layer when there is one.
// Normally KillSelf comes at 0.26 seconds, just after the 0.24 second flight; a max merge cuts it
// at 0.2, when PlayMergeSelf hides the centre die.
void DiceItem::PlayMergeToSlot(SlotItem* centerSlot, bool isMax) {
    engine::Transform* t = transform();
    if (!t) return;
    IDiceHost* host = Host();
    GameGraphic* graphic = host ? host->DiceGraphic() : nullptr;
    if (engine::RectTransform* layer = graphic ? graphic->AnimLayer().get() : nullptr)
        t->SetParent(layer, true);
    t->SetLocalScale(glm::vec3(0.8f));
    if (engine::Transform* target = centerSlot ? centerSlot->transform() : nullptr)
        engine::tweens::Move(*t, target->position(), 0.24f);
    After(isMax ? 0.2f : 0.26f, this, [](DiceItem& dice) { dice.KillSelf(); });
}

void DiceItem::PlayMergeSelf(bool isMax) {
    engine::Transform* t = transform();
    if (!t || !view) return;
    SealType before = SealType::None;
    if (sealType == SealType::ChainSeal) {
        before = SealType::ChainSeal;
        ShowNode(view->ChainDie, true);
        sealType = SealType::None;
    } else if (sealType == SealType::IceAndChainSeal) {
        sealType = SealType::IceSeal;
        before = SealType::IceAndChainSeal;
    } else if (engine::Animator* anim = view->Anim.get()) {
        // KillSelf switches the animator off, so a reused die needs it enabled before the trigger.
        anim->SetEnabled(true);
        anim->SetTrigger(kShake);
    }

    IDiceHost* host = Host();
    GameGraphic* graphic = host ? host->DiceGraphic() : nullptr;
    // Last under the animation layer, so it is drawn above the other dice.
    if (engine::RectTransform* layer = graphic ? graphic->AnimLayer().get() : nullptr) {
        t->SetParent(layer, true);
        t->SetAsLastSibling();
    }

    if (isMax) {
        // The die leaves the grid at once, although it stays visible until 0.2 seconds and is
        // ended only at 0.4.
        if (graphic) graphic->RemoveDiceItem(this);
        if (host) host->PlayPuffEffect(this);
        After(0.2f, this, [](DiceItem& dice) {
            dice.ResetShakeTrigger();
            dice.Vibrate();
            if (engine::Transform* own = dice.transform()) engine::tweens::Kill(own);
            dice.SetActive(false);
        });
        After(0.4f, this, [](DiceItem& dice) {
            dice.ReturnToDiceLayer();
            dice.KillSelf();
        });
        return;
    }

    if (host) host->PlayPuffEffect(this);
    After(0.2f, this, [before](DiceItem& dice) {
        dice.ResetShakeTrigger();
        // Cleared before SetValue, which picks the sprite by this flag. The number is also read
        // now, so the face shows the value held at 0.2 seconds, not at the start.
        dice.isFrozen = false;
        dice.SetValue(dice.number, dice.sealType, before, 0.0f);
        // Looked up afresh, since a raw host pointer kept for 0.2 seconds could outlive its page.
        IDiceHost* owner = dice.Host();
        if (GameGraphic* grid = owner ? owner->DiceGraphic() : nullptr)
            grid->SetDiceValue(dice.row, dice.col, dice.number);
        dice.Vibrate();
    });
    After(0.36f, this, [](DiceItem& dice) {
        if (!dice.ReturnToDiceLayer()) return;
        engine::Transform* own = dice.transform();
        // Reparenting kept the world position, so the die is snapped onto its cell.
        own->SetPosition(own->parent()->position());
    });
}

// The three seal steps tell SetValue what remains and what broke. Here the chain goes and the ice
// stays, so ChainDie plays while the ice node is kept on.
void DiceItem::PlaySealAllToIce() {
    SetValue(number, SealType::IceSeal, SealType::IceAndChainSeal, 0.0f);
}

void DiceItem::PlaySealIceToNone() {
    SetValue(number, SealType::None, SealType::IceSeal, 0.0f);
}

void DiceItem::PlaySealChainToNone() {
    SetValue(number, SealType::None, SealType::ChainSeal, 0.0f);
}

void DiceItem::PlayShake(int index) {
    engine::Transform* t = transform();
    if (!t) return;
    // Index 0 tilts by 7 degrees and index 1 by -7, so the two swing in opposite directions.
    const float angle = index <= 0 ? 7.0f : -7.0f;
    engine::tweens::PunchRotation(*t, glm::vec3(0.0f, 0.0f, angle), 0.5f, 10, 1.0f)
        .SetEase(engine::Ease::InOutBack);
}

void DiceItem::PlayBreakEffect() {
    if (engine::RectTransform* rect = transform()) {
        engine::tweens::ShakeAnchorPos(*rect, 0.5f, 40.0f,
                                       {.vibrato = 10, .randomness = 90.0f, .fadeOut = true});
    }
    After(0.7f, this, [](DiceItem& dice) { dice.KillSelf(); });
}

void DiceItem::SetFadeout() {
    engine::Transform* t = transform();
    if (!t) return;
    engine::Ref<engine::Image> face = view ? view->ImgDice : engine::Ref<engine::Image>();
    // The jump ends where it began, so the die only hops for 0.7 seconds before the face fades.
    // Nothing here ends the die; KillSelf is what restores the alpha.
    engine::tweens::Jump(*t, t->position(), 0.2f, 1, 0.7f).OnComplete([face] {
        if (engine::Image* image = face.get()) engine::tweens::Fade(*image, 0.0f, 0.2f);
    });
}

// --- previews

void DiceItem::PlayBright() {
    if (!view) return;
    EffectManager& effects = EffectManager::Instance();
    // Material and glow are each taken once and held until StopBright, so calling this again while
    // lit does not borrow a second pair.
    if (!brightObject) {
        if (MatObject* bright = effects.GetMat(MatDefine::BRIGHT)) {
            brightObject = engine::Ref<MatObject>(bright);
            if (engine::Image* face = view->ImgDice.get()) face->SetMaterial(bright->mat);
            if (UGUIColorEffect* color = view->ColorEffect.get()) {
                color->SetMat(bright->mat);
                color->SetBrightValue(1.0f);
                color->StartAnim();
            }
        }
    }
    if (!glowEffect) {
        if (EffectComponent* glow = effects.GetEffect(EffectDefine::BRIGHT)) {
            glowEffect = engine::Ref<EffectComponent>(glow);
            if (!glow->canvasGroups.empty())
                if (engine::CanvasGroup* group = glow->canvasGroups.front().get())
                    engine::tweens::Fade(*group, 0.5f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
            if (engine::GameObject* root = view->EffectRoot.get()) {
                glow->transform().SetParent(&root->transform(), false);
                InsertSortOrder(&root->transform(), glow->uiOrder.get());
            }
        }
    }
}

// Undoes PlayBright, and does nothing for a die that is not lit. The face drops the material
// before it is released, and the glow loses its endless fade and its sort order before it goes
// back to the manager.
void DiceItem::StopBright() {
    if (MatObject* bright = brightObject.get()) {
        if (view) {
            if (UGUIColorEffect* color = view->ColorEffect.get()) color->EndAnim();
            if (engine::Image* face = view->ImgDice.get()) face->SetMaterial(nullptr);
        }
        EffectManager::Instance().ReleaseMat(bright);
        brightObject.Reset();
    }
    if (EffectComponent* glow = glowEffect.get()) {
        if (!glow->canvasGroups.empty())
            if (engine::CanvasGroup* group = glow->canvasGroups.front().get()) engine::tweens::Kill(group);
        RemoveUIOrder(glow->uiOrder.get());
        EffectManager::Instance().ReleaseEffect(glow);
        glowEffect.Reset();
    }
}

// The shake loops without end and the scale stays at 1.1 until StopHammerWillOnEffect or KillSelf.
void DiceItem::PlayHammerWillOnEffect() {
    engine::Transform* t = transform();
    if (!t) return;
    engine::tweens::ShakePosition(*t, 0.5f, glm::vec3(5.0f, 5.0f, 0.0f),
                                  {.vibrato = 10, .randomness = 90.0f, .fadeOut = true})
        .SetLoops(-1, engine::LoopType::Yoyo);
    engine::tweens::Scale(*t, 1.1f, 0.1f);
}

void DiceItem::StopHammerWillOnEffect() {
    engine::Transform* t = transform();
    if (!t) return;
    // Stops the shake wherever it happens to be, hence the move back onto the slot. The kill comes
    // before the new Scale, which runs on the same transform and would be stopped too.
    engine::tweens::Kill(t);
    IDiceHost* host = Host();
    GameGraphic* graphic = host ? host->DiceGraphic() : nullptr;
    if (SlotItem* slot = graphic ? graphic->GetSlotItem(row, col) : nullptr)
        if (engine::Transform* cell = slot->transform()) t->SetPosition(cell->position());
    engine::tweens::Scale(*t, 1.0f, 0.1f);
}

void DiceItem::PlayMagnetWillOnEffect(bool isTarget) {
    if (!isTarget) {
        // Losing the target only stops the particles; the effect stays borrowed so that the next
        // call can play it again. StopMagnetWillOnEffect gives it back.
        if (EffectComponent* magnet = magnetEffect.get()) magnet->StopParticle();
        return;
    }
    if (!magnetEffect) {
        EffectComponent* magnet = EffectManager::Instance().GetEffect(EffectDefine::MAGNET);
        if (!magnet) return;
        magnetEffect = engine::Ref<EffectComponent>(magnet);
        if (engine::GameObject* root = view ? view->EffectRoot.get() : nullptr) {
            magnet->transform().SetParent(&root->transform(), false);
            InsertSortOrder(&root->transform(), magnet->uiOrder.get());
        }
    }
    magnetEffect->Play();
}

void DiceItem::StopMagnetWillOnEffect() {
    EffectComponent* magnet = magnetEffect.get();
    if (!magnet) return;
    magnet->StopParticle();
    RemoveUIOrder(magnet->uiOrder.get());
    EffectManager::Instance().ReleaseEffect(magnet);
    magnetEffect.Reset();
}

// --- end of life

void DiceItem::KillSelf() {
    // Resets the die, then hands it to the host. These fields go to 0 first, so RemoveDice cannot
    // tell the old cell from the die's row and col.
    row = 0;
    col = 0;
    number = 0;
    isFrozen = false;
    if (engine::Transform* t = transform()) {
        // Tweens are stopped first; one still running would overwrite the scale and rotation set
        // here.
        engine::tweens::Kill(t);
        t->SetLocalScale(glm::vec3(1.0f));
        t->SetLocalRotation(kNoRotation);
    }
    if (view) {
        ShowNode(view->Mask, false);
        ShowNode(view->TetTest, false);
        if (engine::Animator* anim = view->Anim.get()) {
            anim->ResetTrigger(kShake);
            anim->SetEnabled(false);
            anim->transform().SetLocalRotation(kNoRotation);
            anim->transform().SetLocalScale(glm::vec3(1.0f));
        }
        if (engine::Image* face = view->ImgDice.get()) {
            // Ends a fade begun by SetFadeout and makes the face opaque again.
            engine::tweens::Kill(face);
            engine::Color color = face->color();
            color.a = 1.0f;
            face->SetColor(color);
        }
    }
    StopMagnetWillOnEffect();
    StopBright();
    // Comes last, so the host receives a die that has given back its material and effects. Host
    // may climb the parents, so the die must still hang inside its page here.
    if (IDiceHost* host = Host()) host->RemoveDice(this);
}

}  // namespace quell
