/*
 * Turns dice, items and achievements into sprites in two steps: a naming rule picks an atlas and a
 * sprite name, then AtlasManager looks them up. The naming rules for dice and medals take their
 * inputs as arguments, so they can be called without settings; GetDiceSprite adds the current face
 * style, skin and target emoji.
 */
#include "game/board/SpriteGetter.h"

#include "core/assets/AtlasManager.h"
#include "data/settings/GameSetting.h"
#include "data/tables/TableDataManager.h"
#include "data/tables/TableItem.h"
#include "engine/resources/Sprite.h"

namespace quell {

std::shared_ptr<const engine::Sprite> SpriteGetter::GetDiceSprite(int diceNumber, GameType gameType,
                                                                  bool isFrozen, bool isGrey, SealType) {
    const GameSetting& settings = GameSetting::Instance();
    const SpriteName where = DiceSpriteName(diceNumber, gameType, isFrozen, isGrey, settings.DiceStyle(),
                                            settings.DiceSkinId(), collectEmojiId);
    return AtlasManager::Instance().GetSprite(where.atlas, where.name);
}

// The order of the tests decides: collect rounds ignore frozen, style and skin, and frozen dice
// ignore the skin.
SpriteName SpriteGetter::DiceSpriteName(int diceNumber, GameType gameType, bool isFrozen, bool isGrey,
                                        bool digitStyle, int skinId, int emojiId) {
    const std::string n = std::to_string(diceNumber);
    if (gameType == GameType::Mini_Collect) {
        std::string name = (isGrey ? "DiceGrey_" : "Dice") + n;
        // Only 99 carries the emoji id: a grey 99 with emoji 3 becomes "DiceGrey_99_3".
        if (diceNumber == 99) name += "_" + std::to_string(emojiId);
        return {"Dice_Emoji", std::move(name)};
    }
    // A grey frozen die is no longer frozen-looking: it falls through to the plain atlases.
    if (isFrozen && !isGrey) return {"Dice_Frozen", (digitStyle ? "DXN_" : "DX_") + n};
    // Values above 6 share one atlas for all skins and face styles, so an 8 is "Dice8" or, when
    // grey, "DNG_8".
    if (diceNumber > 6) return {"Dice_OverMax", (isGrey ? "DNG_" : "Dice") + n};
    const std::string atlas = "Dice" + std::to_string(skinId);
    // With skin 2 and digits, a 4 is "DNG_4" when grey and "DN_4" otherwise, both from atlas
    // "Dice2".
    if (isGrey) return {atlas, (digitStyle ? "DNG_" : "DiceGrey_") + n};
    return {atlas, (digitStyle ? "DN_" : "Dice") + n};
}

std::shared_ptr<const engine::Sprite> SpriteGetter::GetItemIcon(int itemId) {
    auto row = TableDataManager::Instance().GetById<TableItem>(itemId, true);
    if (!row) return nullptr;
    return AtlasManager::Instance().GetSprite("Item", row->icon);
}

std::shared_ptr<const engine::Sprite> SpriteGetter::GetItemIcon(EPropType propType) {
    return GetItemIcon(static_cast<int>(propType));
}

std::shared_ptr<const engine::Sprite> SpriteGetter::GetMedalSprite(int achievementType, int level,
                                                                   bool isBg) {
    const SpriteName where = MedalSpriteName(achievementType, level, isBg);
    return AtlasManager::Instance().GetSprite(where.atlas, where.name);
}

// Type 4 at level 2 gives background "MedalBG1" (4 % 3) and medal "Medal5" (14 % 9); types three
// apart share both.
SpriteName SpriteGetter::MedalSpriteName(int achievementType, int level, bool isBg) {
    if (isBg) return {"Medals", "MedalBG" + std::to_string(achievementType % 3)};
    return {"Medals", "Medal" + std::to_string((level + 3 * achievementType) % 9)};
}

}  // namespace quell
