/*
 * Dresses the board background for a dice skin: skin 1 takes atlas "Dice1" and skin 5 takes
 * "Dice2", while the sprite depends on the game type, shape rounds using the current shape's id.
 */
#include "game/board/SlotPanel.h"

#include <algorithm>
#include <string>

#include "data/records/RecordControllerShape.h"
#include "game/startup/PlayLogic.h"
#include "ui/look/UIAtlasImage.h"

namespace quell {

void SlotPanel::ChangeSkin(int skinId) {
    UIAtlasImage* background = ImgBoardBG.get();
    if (!background) return;
    background->SetAtlas("Dice" + std::to_string(std::min(skinId, 2)));
    if (PlayLogic::Instance().CurrentType() == GameType::Mini_Shape)
        background->SetSprite("shape" + std::to_string(RecordControllerShape::s_ShapeId));
    else
        background->SetSprite("Dice_middleBg");
}

}  // namespace quell
