#pragma once

#include <string>
#include <vector>

#include "data/types/GameType.h"
#include "engine/object/Ref.h"
#include "game/startup/GDirection.h"
#include "ui/input/CommonDrageItem.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace quell {

class DiceItem;
class SlotItem;

// The piece the player moves: one die or a pair below the board. Dragged over the board and let
// go, it hands its dice to the controller when they land or flies back and shakes what was in the
// way; a tap turns a pair a quarter turn clockwise. While it hovers it highlights the landing
// slots and the board dice it would merge with.
//
// Template (node "Hand" of the board page): a child "DiceRoot" (parent of the hand's dice), the
// fields below set on this component: gizmos (the fast-mode marker), Shadows (two Images),
// startTransforms (one node per die index, where a new die flies in from), EmojiShadow and
// DiceShadow (sprite resource paths).
class HandItem : public CommonDrageItem {
public:
    // Shadow sprites of the collect mode and of every other mode.
    std::string EmojiShadow;
    std::string DiceShadow;
    std::vector<engine::Ref<engine::Image>> Shadows;
    engine::Ref<engine::Transform> diceRoot;
    std::vector<DiceItem*> diceItems;
    GDirection direction = GDirection::left;
    std::vector<engine::Ref<engine::Transform>> startTransforms;
    int originIndex = 0;
    std::vector<DiceItem*> predictItems;
    std::vector<DiceItem*> tempPredictItems;
    float shaodwDiffY = 40.0f;

    void Init() override;
    void InitWithGameType(GameType gameType);
    void BindDices(const std::vector<DiceItem*>& items);
    void DeleteHandDices();
    void Reset();
    int GetHandDicesCount() const;
    int GetHandDicesNumber() const;
    std::vector<int> GetHandDicesNumbers() const;
    void SetOnProp(bool isOn);

    // A tap turns a pair.
    void Rotate();

    bool CanDrag() override;
    void BeginDrag(engine::PointerEventData& event) override;
    void Drag(engine::PointerEventData& event) override;
    void SlowTick() override;
    void EndDrag(engine::PointerEventData& event) override;
    void OnClick(engine::PointerEventData& event) override;

    // Board dice that would merge with the piece if it landed on `slots`; fills predictItems.
    void GetCanCollectItems(const std::vector<SlotItem*>& slots, const std::vector<DiceItem*>& dices);
    // Raises "ON_PREDICT_ERROR_STEP" when the drop wastes a merge another slot would have made.
    void CheckIsErrorStep(const std::vector<DiceItem*>& dices, const std::vector<SlotItem*>& slots);

    // The local places of a pair's dice (die 0 first) for a direction; a single die stands at 0.
    static std::vector<glm::vec2> LayoutPositions(int count, GDirection direction);

    void OnDestroy() override;

private:
    void FindDiceRoot();
    // Lays the dice out: flying in from their start points, or turning.
    void LayoutDices(bool flyIn);
    void OnHandRotateComplete();
    void PlaceShadows();
    void HideShadows();
    void StopAllSlotHighlights();
    void StopAllBright();

    int pendingMoves_ = 0;
    int layoutGeneration_ = 0;
};

}  // namespace quell
