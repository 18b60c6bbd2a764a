#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Texture;
}

namespace quell {

// A list of textures set on the scene object, looked up by index or name.
class TextureCollection : public engine::Component {
public:
    // A resources folder whose pictures are the list (sorted by name), as a template sets it.
    std::string folder() const { return folder_; }
    void SetFolder(const std::string& folder);

    // Null for an index outside the list.
    std::shared_ptr<const engine::Texture> GetTexture(int index) const;
    // The first texture of that name, else null.
    std::shared_ptr<const engine::Texture> GetTexture(std::string_view spriteName) const;

    std::vector<std::shared_ptr<const engine::Texture>> textures;

private:
    std::string folder_;
};

}  // namespace quell
