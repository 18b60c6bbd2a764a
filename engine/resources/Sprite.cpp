/*
 * Describes a rectangle of a texture and converts it, with or without its border, from pixels to
 * texture coordinates.
 */
#include "engine/resources/Sprite.h"

#include "engine/resources/Texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<const Texture> texture, Rect rect,
                                       Settings settings) {
    // Without a texture there is no size to fall back on, so the rectangle is kept as given.
    if (texture && (rect.width <= 0 || rect.height <= 0))
        rect = Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return std::make_shared<Sprite>(std::move(name), std::move(texture), rect, settings);
}

Sprite::Sprite(std::string name, std::shared_ptr<const Texture> texture, Rect rect, Settings settings)
    : Object(std::move(name)), texture_(std::move(texture)), rect_(rect), settings_(settings) {
    // Keeps zero and negative scales out of pixelsPerUnit().
    if (settings_.pixelsPerUnit <= 0) settings_.pixelsPerUnit = 100.0f;
}

bool Sprite::hasBorder() const {
    const glm::vec4& b = settings_.border;
    return b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
}

// A 64 x 64 rect at (32, 0) in a 128 x 128 texture gives (0.25, 0, 0.75, 0.5).
glm::vec4 Sprite::outerUV() const {
    if (!texture_) return {0, 0, 1, 1};
    float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    return {rect_.xMin() / w, rect_.yMin() / h, rect_.xMax() / w, rect_.yMax() / h};
}

// Moves each edge inwards by its border: the same rect with border (8, 16, 8, 16) gives (0.3125,
// 0.125, 0.6875, 0.375).
glm::vec4 Sprite::innerUV() const {
    if (!texture_) return {0, 0, 1, 1};
    float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    const glm::vec4& b = settings_.border;
    return {(rect_.xMin() + b.x) / w, (rect_.yMin() + b.y) / h, (rect_.xMax() - b.z) / w,
            (rect_.yMax() - b.w) / h};
}

}  // namespace engine
