#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace quell {

class SpriteAtlas;

// Shows sprites from one of several atlases, picked by atlas name and sprite name.
class UIComplexImageMono : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    std::vector<std::shared_ptr<const SpriteAtlas>> atlasList;

    // From the first listed atlas of that name; none when no listed atlas has the name.
    std::shared_ptr<const engine::Sprite> GetSprite(std::string_view atlasName,
                                                    std::string_view spriteName) const;
    // The image shows GetSprite's result, which may be none.
    void ChangeSprite(std::string_view atlasName, std::string_view spriteName);

    // The atlases as a list of names, as templates set them.
    nlohmann::json atlasNames() const;
    void SetAtlasNames(const nlohmann::json& names);
};

}  // namespace quell
