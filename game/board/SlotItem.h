#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"
#include "game/board/SlotItemView.h"
#include "ui/framework/UIItemRelateView.h"

namespace engine {
class Transform;
}

namespace quell {

class DiceItem;

// One cell of the board: the square a die can lie on. `number` is the value of the die lying on
// it, 0 when empty; the board grid keeps it current and every occupancy test reads it.
class SlotItem : public UIItemRelateView<SlotItemView> {
public:
    SlotItem();
    ~SlotItem() override;

    int number = 0;
    int row = 0;
    int col = 0;
    // The landing highlight is running.
    bool isFading = false;
    engine::Tween tweener;
    // The dice skin whose slot background is shown.
    int skinId = -1;
    // The pending timer that gives the background back after PlayShake.
    std::uint32_t timer = 0;

    // Shows the settings' skin, listens to its changes, hides the label and the mask.
    void OnInit() override;
    void OnDestroyed() override;

    void ChangeSkin(int skinId);
    void PlayDiceWillOnEffect();
    void StopDiceWilOnEffect();

    // Hit tests: whether the screen point of a world position lies in the slot's rectangle, as the
    // page manager's interface camera sees it.
    bool IsVecInArea(glm::vec3 worldPosition) const;
    bool IsDiceInArea(const DiceItem* dice) const;
    bool IsTransfromInArea(const engine::Transform* node) const;

    void SetMask(bool enable);
    void PlayShake();
    void ResetImageAlpha();
    // Empties the slot when the board is cleared.
    void Kill();

private:
    void SetSkinAlpha(float alpha);

    bool listening_ = false;
};

}  // namespace quell
