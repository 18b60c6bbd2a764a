#pragma once

#include <memory>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine

namespace quell {

class DiceItem;
class EffectComponent;

// The diamond gauge of the booster bar: it fills with the score towards the next diamond (every
// 500 points) and, when the board's gem state asks, flies a diamond onto a random die, which
// then carries it (frozen) and earns the gem bonus when it merges. Empty in the modes without
// gems.
//
// Template fields: slider (the filled Image), diamond (the flying node, with a CanvasGroup),
// tailEffect and onEffect (EffectComponent).
class PropDiamondItem : public engine::Component {
public:
    static constexpr float kFlyDelay = 0.5f;

    engine::Ref<engine::Image> slider;
    engine::Ref<engine::CanvasGroup> diamond;
    engine::Ref<EffectComponent> tailEffect;
    engine::Ref<EffectComponent> onEffect;

    void RefreshAchievement();
    void ClearAchievement();
    // Picks the die the next diamond goes to and starts its flight half a second later; null
    // when no die can take one.
    DiceItem* DiamondAchieved();
    void DiamondFly(DiceItem* dice);

    // The flight's arc height and time over the distance d (world units).
    static float FlightHeight(float d) { return d * 0.3f + 0.8f; }
    static float FlightTime(float d) { return d * 0.045f + 0.1f; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Land(DiceItem* dice, int row, int col, int number);

    bool listening_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace quell
