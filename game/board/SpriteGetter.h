#pragma once

#include <memory>
#include <string>

#include "data/types/EPropType.h"
#include "data/types/GameType.h"
#include "data/types/SealType.h"

namespace engine {
class Sprite;
}

namespace quell {

// Where a sprite lives: the atlas and the sprite's name in it.
struct SpriteName {
    std::string atlas;
    std::string name;

    bool operator==(const SpriteName&) const = default;
};

// The naming rules of the dice, item and medal atlases: the one place that turns a die value, a
// booster or an achievement into a sprite. Sprites come from the atlas service.
class SpriteGetter {
public:
    // The collect round's current target emoji; its controller writes it.
    static inline int collectEmojiId = 1;

    // `seal` does not change the face.
    static std::shared_ptr<const engine::Sprite> GetDiceSprite(int diceNumber, GameType gameType,
                                                               bool isFrozen, bool isGrey,
                                                               SealType seal = SealType::None);
    // The rule itself, for the settings' face style (true: digits) and skin.
    static SpriteName DiceSpriteName(int diceNumber, GameType gameType, bool isFrozen, bool isGrey,
                                     bool digitStyle, int skinId, int emojiId);

    // The item table's icon of that id, from the atlas "Item"; null for an unknown id.
    static std::shared_ptr<const engine::Sprite> GetItemIcon(int itemId);
    static std::shared_ptr<const engine::Sprite> GetItemIcon(EPropType propType);

    static std::shared_ptr<const engine::Sprite> GetMedalSprite(int achievementType, int level, bool isBg);
    static SpriteName MedalSpriteName(int achievementType, int level, bool isBg);
};

}  // namespace quell
