#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/object/Ref.h"
#include "ui/input/CommonDrageItem.h"

namespace engine {
class Animator;
class GameObject;
class Image;
}  // namespace engine

namespace quell {

class DiceItem;
class EffectComponent;
class PropItem;

// The hammer: pressed on its button it follows the finger; let go with its head ("anchor") over a
// die, it breaks the die, or only the die's ice. A chained die, an empty spot or a busy board
// cost nothing and the hammer glides home.
//
// Template fields: propItem (the button's PropItem), anim (swing Animator with the trigger
// "hammer"), image (the picture, nearly transparent at rest), effect (the hit effect), light
// (highlight node). A child named "anchor" marks the head.
class PropHammerItem : public CommonDrageItem {
public:
    static constexpr const char* HAMMER_HINT = "HAMMER_HINT";
    static constexpr float kRestAlpha = 0.01f;
    static constexpr float kHitTime = 0.6f;
    static constexpr float kSwingTime = 1.0f;
    static constexpr float kSettleTime = 1.5f;

    engine::Ref<PropItem> propItem;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Image> image;
    engine::Ref<EffectComponent> effect;
    engine::Ref<engine::GameObject> light;
    engine::Ref<engine::Transform> anchor;
    glm::vec3 originPosition{0.0f};
    bool inAnim = false;

    bool DragStartWhenClick() const override { return true; }
    void Init() override;
    bool CanDrag() override;
    void OnClick(engine::PointerEventData& event) override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void BeginDrag(engine::PointerEventData& event) override;
    void SlowTick() override;
    void EndDrag(engine::PointerEventData& event) override;
    void Check();

    void OnDestroy() override;

private:
    // The press under way picked the booster up: its release is no tap, even once the last one
    // is spent.
    bool pressDragged_ = false;
    void OnHint();
    DiceItem* DiceUnderAnchor() const;
    void GoHome();
    void FinishSwing();

    bool listening_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace quell
