/*
 * Pins down which atlas and sprite name a die, a medal or an item gets. Dice and medal names are
 * computed from plain arguments, so those tests need no scene; item icons depend on loaded tables
 * and atlases and run under the application fixture.
 */
#include <gtest/gtest.h>

#include "core/assets/AtlasManager.h"
#include "data/tables/TableDataManager.h"
#include "engine/resources/Sprite.h"
#include "game/board/SpriteGetter.h"
#include "tests/core/framework_support/AppFixture.h"

namespace quell {
namespace {

// One row of the naming table: the inputs of DiceSpriteName and the atlas and sprite pair expected
// from them.
struct DiceCase {
    const char* what;
    int number;
    GameType type;
    // digits chooses numerals over pips. It makes no difference in the over-max and collect rows.
    bool frozen, grey, digits;
    int skin;
    SpriteName expected;
};

TEST(SpriteGetter, DiceFacesFollowTheNamingRules) {
    // The rows also fix which rule wins. Collect mode comes before frozen: a frozen 2 there is
    // still Dice_Emoji. Frozen comes before over-max: a frozen 9 is DX_9. A die both frozen and
    // grey gets the ordinary grey face, so 5 with digits gives DNG_5.
    const DiceCase cases[] = {
        {"plain pips", 4, GameType::MainGame, false, false, false, 2, {"Dice2", "Dice4"}},
        {"plain digits", 4, GameType::MainGame, false, false, true, 1, {"Dice1", "DN_4"}},
        {"grey pips", 3, GameType::MainGame, false, true, false, 3, {"Dice3", "DiceGrey_3"}},
        {"grey digits", 3, GameType::MainGame, false, true, true, 1, {"Dice1", "DNG_3"}},
        {"over-max grey, any style",
         7,
         GameType::Mini_OverMax,
         false,
         true,
         false,
         1,
         {"Dice_OverMax", "DNG_7"}},
        {"over-max grey digits", 7, GameType::Mini_OverMax, false, true, true, 1, {"Dice_OverMax", "DNG_7"}},
        {"over-max", 8, GameType::Mini_OverMax, false, false, true, 2, {"Dice_OverMax", "Dice8"}},
        {"frozen pips", 5, GameType::MainGame, true, false, false, 2, {"Dice_Frozen", "DX_5"}},
        {"frozen digits", 5, GameType::MainGame, true, false, true, 2, {"Dice_Frozen", "DXN_5"}},
        {"frozen above 6 stays frozen",
         9,
         GameType::Mini_OverMax,
         true,
         false,
         false,
         1,
         {"Dice_Frozen", "DX_9"}},
        {"grey frozen falls through", 5, GameType::MainGame, true, true, true, 1, {"Dice1", "DNG_5"}},
        {"collect", 2, GameType::Mini_Collect, true, false, true, 2, {"Dice_Emoji", "Dice2"}},
        {"collect grey", 2, GameType::Mini_Collect, false, true, false, 2, {"Dice_Emoji", "DiceGrey_2"}},
        {"collect target", 99, GameType::Mini_Collect, false, false, false, 1, {"Dice_Emoji", "Dice99_3"}},
        {"collect target grey",
         99,
         GameType::Mini_Collect,
         false,
         true,
         false,
         1,
         {"Dice_Emoji", "DiceGrey_99_3"}},
    };
    for (const DiceCase& c : cases) {
        // The closing 3 is the same for all rows and shows only in the collect target's names: 99
        // becomes Dice99_3, while a 2 stays Dice2.
        EXPECT_EQ(SpriteGetter::DiceSpriteName(c.number, c.type, c.frozen, c.grey, c.digits, c.skin, 3),
                  c.expected)
            << c.what;
    }
}

// Larger arguments do not always give a larger index: (2, 1) is Medal7 but (3, 2) is back at
// Medal2. Backgrounds repeat too, as 2 and 5 both give MedalBG2.
TEST(SpriteGetter, MedalsWrapAroundTheirAtlas) {
    EXPECT_EQ(SpriteGetter::MedalSpriteName(2, 1, false), (SpriteName{"Medals", "Medal7"}));
    EXPECT_EQ(SpriteGetter::MedalSpriteName(2, 1, true), (SpriteName{"Medals", "MedalBG2"}));
    EXPECT_EQ(SpriteGetter::MedalSpriteName(5, 0, true), (SpriteName{"Medals", "MedalBG2"}));
    EXPECT_EQ(SpriteGetter::MedalSpriteName(3, 2, false), (SpriteName{"Medals", "Medal2"}));
}

using ItemIcons = testing::AppFixture;

TEST_F(ItemIcons, ComeFromTheItemTablesIconColumn) {
    // The tables have to be loaded first, because the icon's name is read from the item's row.
    TableDataManager::Instance().OnInit();
    auto hammer = SpriteGetter::GetItemIcon(EPropType::Hammer);
    // Two failed lookups would compare equal, so the icon is first shown to exist.
    ASSERT_NE(hammer, nullptr);
    EXPECT_EQ(hammer, AtlasManager::Instance().GetSprite("Item", "item_hammer"));
    EXPECT_EQ(SpriteGetter::GetItemIcon(5), AtlasManager::Instance().GetSprite("Item", "item_next_dice"));
    // An id without a row gives null, so callers have to allow for an item with no icon.
    EXPECT_EQ(SpriteGetter::GetItemIcon(42), nullptr);
}

}  // namespace
}  // namespace quell
