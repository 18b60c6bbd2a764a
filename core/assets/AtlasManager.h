#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/singleton/PlainSingleton.h"

namespace engine {
class Sprite;
}

namespace quell {

class SpriteAtlas;

// Sprite atlases by name, each loaded once; a name whose load failed keeps none, so a missing
// atlas is reported once.
class AtlasManager : public PlainSingleton<AtlasManager> {
public:
    std::shared_ptr<const SpriteAtlas> GetSpriteAtlas(const std::string& name);
    // Loads without caching.
    std::shared_ptr<const SpriteAtlas> AddAtlas(std::string_view atlasName);
    // Null when the atlas is missing or has no sprite of that name.
    std::shared_ptr<const engine::Sprite> GetSprite(const std::string& atlasName,
                                                    std::string_view spriteName);

    std::map<std::string, std::shared_ptr<const SpriteAtlas>> atlasDict;
};

}  // namespace quell
