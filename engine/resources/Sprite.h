#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/object/Object.h"
#include "engine/scene/Rect.h"

namespace engine {

class Texture;

struct SpriteSettings {
    glm::vec2 pivot{0.5f, 0.5f};  // fraction of the sprite's own rect
    glm::vec4 border{0.0f};       // left, bottom, right, top, in pixels
    float pixelsPerUnit = 100.0f;
};

// A rectangle of a texture with a pivot and a border for sliced drawing. Rectangles and borders
// are in texture pixels with the origin at the texture's bottom-left, y up.
class Sprite : public Object {
public:
    using Settings = SpriteSettings;

    // The whole texture when `rect` has no area.
    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<const Texture> texture,
                                          Rect rect = {}, Settings settings = {});

    Sprite(std::string name, std::shared_ptr<const Texture> texture, Rect rect, Settings settings);

    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    glm::vec2 pivot() const { return settings_.pivot; }
    glm::vec4 border() const { return settings_.border; }
    bool hasBorder() const;
    float pixelsPerUnit() const { return settings_.pixelsPerUnit; }

    // Texture coordinates (xMin, yMin, xMax, yMax) in 0..1 with v up: the whole sprite, and the part
    // inside its border.
    glm::vec4 outerUV() const;
    glm::vec4 innerUV() const;

private:
    std::shared_ptr<const Texture> texture_;
    Rect rect_;
    Settings settings_;
};

}  // namespace engine
