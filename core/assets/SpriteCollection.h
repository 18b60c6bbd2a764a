#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}

namespace quell {

// A list of sprites set on the scene object, looked up by index or name.
class SpriteCollection : public engine::Component {
public:
    // Null for an index outside the list.
    std::shared_ptr<const engine::Sprite> GetSprite(int index) const;
    // The first sprite of that name, else null.
    std::shared_ptr<const engine::Sprite> GetSprite(std::string_view spriteName) const;

    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
};

}  // namespace quell
