#include "ui/atlas/UGUIAtlas.h"

#include <stdexcept>
#include <utility>

#include "core/log/QLog.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"

namespace quell {

UGUIAtlas::UGUIAtlas(std::string name, std::shared_ptr<const engine::Texture> texture,
                     std::vector<SpritePtr> sprites)
    : engine::Object(std::move(name)), texture(std::move(texture)), sprites(std::move(sprites)) {}

UGUIAtlas::SpritePtr UGUIAtlas::GetSprite(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= sprites.size()) {
        QLog::Error("GetSprite索引越界--count:{0},id:{1}", std::to_string(sprites.size()),
                    std::to_string(id));
        return nullptr;
    }
    return sprites[static_cast<std::size_t>(id)];
}

UGUIAtlas::SpritePtr UGUIAtlas::GetSprite(std::string_view name) const {
    for (const SpritePtr& sprite : sprites)
        if (sprite && sprite->name() == name) return sprite;
    return nullptr;
}

std::unordered_map<std::string, int> UGUIAtlas::GetNameMap() const {
    std::unordered_map<std::string, int> map;
    map.reserve(sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (!sprites[i]) continue;
        if (!map.emplace(sprites[i]->name(), static_cast<int>(i)).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        sprites[i]->name());
    }
    return map;
}

}  // namespace quell
