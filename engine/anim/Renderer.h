#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/vec4.hpp>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// Base of what draws outside the canvas's own batching: particles, trails and meshes. Drawn in
// the global draw order at its own sorting order (compared with the canvases' orders) and clipped
// by masks above it; never a raycast target. Textured by an optional sprite.
class Renderer : public Graphic {
public:
    Renderer();

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    std::optional<int> ownSortingOrder() const override { return sortingOrder_; }

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    // A sprite by resource path, as templates name it; logged when missing.
    const std::string& spritePath() const { return spritePath_; }
    void SetSpritePath(std::string path);

    std::shared_ptr<const Texture> mainTexture() const override;

protected:
    // The sprite's texture rectangle (xMin, yMin, xMax, yMax), the whole 0..1 square without one.
    glm::vec4 spriteUV() const;

private:
    int sortingOrder_ = 0;
    std::shared_ptr<const Sprite> sprite_;
    std::string spritePath_;
};

}  // namespace engine
