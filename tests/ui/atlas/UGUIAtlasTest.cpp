/*
 * Checks an atlas as a list of sprites that can be reached by position, by name or through a map
 * from name to position. Make builds small atlases over one shared texture, where an empty name
 * stands for a null entry. The tests concentrate on such holes, on duplicate names and on ids
 * outside the list, and use the captured log to tell reported errors from quiet misses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/log/LogAgent.h"
#include "core/log/QLog.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "tests/support/CapturedLog.h"
#include "ui/atlas/UGUIAtlas.h"

namespace quell {
namespace {

class UGUIAtlasTest : public ::testing::Test {
protected:
    UGUIAtlasTest() {
        // The log agent outlives a single test, so it is released before logging is set up again
        // and once more when the fixture ends.
        LogAgent::Release();
        QLog::Init("-1", "Error", "-1");
    }
    ~UGUIAtlasTest() override { LogAgent::Release(); }

    // Sprites of the atlas texture by name; an empty name leaves a hole in the list.
    UGUIAtlas Make(const std::vector<std::string>& names) {
        std::vector<UGUIAtlas::SpritePtr> sprites;
        for (const std::string& name : names)
            sprites.push_back(name.empty() ? nullptr : engine::Sprite::Create(name, texture));
        return UGUIAtlas("Icons", texture, std::move(sprites));
    }

    std::shared_ptr<const engine::Texture> texture =
        engine::Texture::Create(4, 4, engine::Color::White(), "icons");
    // As a member it is constructed before the fixture's constructor body runs.
    testing::CapturedLog log;
};

TEST_F(UGUIAtlasTest, IdsAreListPlacesAndOutOfRangeIdsAreLoggedWithTheCount) {
    const UGUIAtlas atlas = Make({"coin", "gem", ""});
    EXPECT_EQ(atlas.GetSprite(1)->name(), "gem");
    EXPECT_EQ(atlas.GetSprite(2), nullptr);  // a hole, not an error
    EXPECT_TRUE(log.lines.empty());

    // The nearest ids on either side of the valid range 0 to 2. The hole counts towards the logged
    // count of 3.
    for (int id : {-1, 3}) {
        EXPECT_EQ(atlas.GetSprite(id), nullptr) << id;
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "GetSprite索引越界--count:3,id:" + std::to_string(id)),
                  1);
    }
    EXPECT_EQ(atlas.GetTexture(), texture);
    // Equal addresses show that the atlas hands out its own list and no copy.
    EXPECT_EQ(&atlas.GetSprites(), &atlas.sprites);
}

TEST_F(UGUIAtlasTest, NamesMatchExactlySkippingHolesAndTheFirstOfTwinsWins) {
    const UGUIAtlas atlas = Make({"", "star", "Coin", "star"});
    EXPECT_EQ(atlas.GetSprite("star"), atlas.sprites[1]);
    EXPECT_EQ(atlas.GetSprite("coin"), nullptr);  // case matters
    // An empty name does not match the hole at place 0.
    EXPECT_EQ(atlas.GetSprite(""), nullptr);
    EXPECT_TRUE(log.lines.empty());  // unknown names are quiet
}

TEST_F(UGUIAtlasTest, TheNameMapKeepsIndicesAroundHolesAndRefusesTwins) {
    const UGUIAtlas atlas = Make({"a", "b", "", "d"});
    // The hole at 2 is left out but d keeps 3, so the map's values still work as ids for
    // GetSprite.
    EXPECT_EQ(atlas.GetNameMap(), (std::unordered_map<std::string, int>{{"a", 0}, {"b", 1}, {"d", 3}}));
    // A lookup by name settles for the first twin, whereas building the map throws on one.
    EXPECT_THROW(Make({"a", "b", "a"}).GetNameMap(), std::invalid_argument);
}

}  // namespace
}  // namespace quell
