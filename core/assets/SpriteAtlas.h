#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
}

namespace quell {

// The sprites of one atlas folder of the resource store, found by name.
class SpriteAtlas {
public:
    SpriteAtlas(std::string name, std::vector<std::shared_ptr<const engine::Sprite>> sprites);

    const std::string& name() const { return name_; }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    // Null when the atlas has no sprite of that name.
    std::shared_ptr<const engine::Sprite> GetSprite(std::string_view name) const;

private:
    std::string name_;
    std::vector<std::shared_ptr<const engine::Sprite>> sprites_;
};

}  // namespace quell
