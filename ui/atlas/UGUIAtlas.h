#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object/Object.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace quell {

// A data asset: one texture and the sprites cut from it, fetched by index (a sprite's id is its
// place in the list) or by name. Entries may be empty. Authored once, not changed at run time.
class UGUIAtlas : public engine::Object {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    UGUIAtlas(std::string name, std::shared_ptr<const engine::Texture> texture,
              std::vector<SpritePtr> sprites);

    std::shared_ptr<const engine::Texture> texture;
    std::vector<SpritePtr> sprites;

    // Null, with an error logged, for an id outside 0..count-1.
    SpritePtr GetSprite(int id) const;
    // The first present sprite of exactly that name (case-sensitive), or null.
    SpritePtr GetSprite(std::string_view name) const;
    const std::vector<SpritePtr>& GetSprites() const { return sprites; }
    const std::shared_ptr<const engine::Texture>& GetTexture() const { return texture; }
    // Name to index for every present sprite. Two sprites of one name are an authoring error:
    // throws std::invalid_argument naming it, and gives no map.
    std::unordered_map<std::string, int> GetNameMap() const;
};

}  // namespace quell
