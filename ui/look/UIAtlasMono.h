#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}

namespace quell {

class SpriteAtlas;

// Hands out the sprites of one atlas by name.
class UIAtlasMono : public engine::Component {
public:
    std::shared_ptr<const SpriteAtlas> atlas;

    // None without an atlas or without a sprite of that name.
    std::shared_ptr<const engine::Sprite> GetSprite(std::string_view spriteName) const;

    // The atlas by name, as templates set it.
    std::string atlasName() const;
    void SetAtlasName(const std::string& name);
};

}  // namespace quell
