#pragma once

#include <glm/vec3.hpp>

#include "data/types/SealType.h"
#include "engine/object/Ref.h"
#include "game/board/DiceItemView.h"
#include "ui/framework/UIItemRelateView.h"

namespace quell {

class EffectComponent;
class IDiceHost;
class MatObject;
class SlotItem;

// One die on screen: in the hand, in the next-dice preview or on a board cell. The game logic
// decides what happens to it; the die only shows it, with every short animation a die plays.
// Timed steps run through the delayed-call scheduler, motions are tweens.
class DiceItem : public UIItemRelateView<DiceItemView> {
public:
    DiceItem();
    ~DiceItem() override;

    // The board cell; both 0 while the die is in the hand, the preview or the pool.
    int row = 0;
    int col = 0;
    // 1 to 6; above 6 only in the over-max mode; 99 is the collect mode's target.
    int number = 0;
    // The skin and face style last applied; the face itself always follows the settings.
    int skinId = -1;
    bool isNumberStyle = true;
    // Carries a diamond and shows the frozen face.
    bool isFrozen = false;
    SealType sealType = SealType::None;
    // Borrowed from the effect manager while shown.
    engine::Ref<EffectComponent> magnetEffect;
    engine::Ref<MatObject> brightObject;
    engine::Ref<EffectComponent> glowEffect;

    // Reads the look from the settings, listens to its changes, hides the mask and the label.
    void OnInit() override;
    void OnDestroyed() override;

    // Look.
    void SetValue(int number, SealType seal, SealType BeforeSeal, float Delay);
    void ChangeSkin(int skinId);
    void ChangeDiceStyle(bool isNumberStyle);
    void SetFrozen(bool isFrozen);
    void SetGray();
    void SetMask(bool enable);
    void Refresh();

    // Motion.
    void PlayToTargetPosition(glm::vec3 position);
    void PlayMergeToSlot(SlotItem* centerSlot, bool isMax);
    void PlayMergeSelf(bool isMax);
    void PlaySealAllToIce();
    void PlaySealIceToNone();
    void PlaySealChainToNone();
    void PlayShake(int index);
    void PlayBreakEffect();
    void SetFadeout();

    // Previews.
    void PlayBright();
    void StopBright();
    void PlayHammerWillOnEffect();
    void StopHammerWillOnEffect();
    void PlayMagnetWillOnEffect(bool isTarget);
    void StopMagnetWillOnEffect();

    // End of life: resets the die and gives it back to its board page.
    void KillSelf();
    void PlayShadow() {}
    void StopShadow() {}

    // The board page that owns the die (its trunk, else the page whose nodes hold it), or null.
    IDiceHost* Host();

private:
    void ResetShakeTrigger();
    void Vibrate();
    // Back under the dice-layer node of its cell; false when the grid has none.
    bool ReturnToDiceLayer();

    bool listening_ = false;
};

}  // namespace quell
