#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace quell {

class UIAtlasImage;
class UIMono;

// The root of a board-layout template: the board's size and shape are data. The template holds
// row x col slot node sets under slotLayer in row-major order; a switched-off one is a hole.
class SlotPanel : public engine::Component {
public:
    engine::Ref<UIAtlasImage> ImgBoardBG;
    // One cell in layout units.
    float DiceWidth = 146.0f;
    float DiceHeight = 146.0f;
    int row = 0;
    int col = 0;
    // What the board page makes its dice from.
    engine::Ref<UIMono> diceTemplate;
    engine::Ref<engine::RectTransform> slotLayer;
    // Kept for the templates; nothing reads it.
    engine::Ref<UIAtlasImage> boardBg;

    // The board background of the skin (skins 3 and up share skin 2's atlas).
    void ChangeSkin(int skinId);
};

}  // namespace quell
