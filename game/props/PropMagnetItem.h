#pragma once

#include <array>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/input/CommonDrageItem.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace quell {

class DiceItem;
class PropItem;

// The magnet: pressed on its button it follows the finger; let go over a die of an isolated pair
// of equal dice, it pulls the partner into that die (a merge of two). Anything else costs nothing
// and the magnet glides home. While it hovers a pair it turns towards the partner and shows the
// pair effect between the two dice.
//
// Template fields: propItem, connectEffect (node shown while dragging), magnetEffect (node shown
// between the dice of a pair), image (the picture, nearly transparent at rest).
class PropMagnetItem : public CommonDrageItem {
public:
    static constexpr float kRestAlpha = 0.01f;
    static constexpr std::array<float, 4> rotates{0.0f, -90.0f, -180.0f, -270.0f};

    engine::Ref<PropItem> propItem;
    engine::Ref<engine::GameObject> connectEffect;
    engine::Ref<engine::GameObject> magnetEffect;
    engine::Ref<engine::Image> image;
    glm::vec3 originPosition{0.0f};

    bool DragStartWhenClick() const override { return true; }
    void Init() override;
    bool CanDrag() override;
    void OnClick(engine::PointerEventData& event) override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void BeginDrag(engine::PointerEventData& event) override;
    void Drag(engine::PointerEventData& event) override;
    void SlowTick() override;
    void EndDrag(engine::PointerEventData& event) override;
    void Check();
    void UpdateRotate(bool isLandscape, bool isFirst);
    void CancelRotate();

    // The pair the hovered die makes with its partner ([die, partner]), or empty.
    static std::vector<DiceItem*> PairOf(DiceItem* dice);

private:
    // The press under way picked the booster up: its release is no tap, even once the last one
    // is spent.
    bool pressDragged_ = false;
    DiceItem* DiceUnder() const;
    void TurnTo(float degrees);

    std::optional<engine::Tween> rotateTween_;
};

}  // namespace quell
