#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/assets/SingleResourceFactory.h"

namespace engine {
class Sprite;
}

namespace quell {

// Sprites under "Sprite/", and the sprites of a sliced sheet by their own names.
class SpriteFactory : public SingleResourceFactory<engine::Sprite> {
public:
    SpriteFactory();

    // Adds every sprite stored at loadPath + resourcePath under its own name.
    void LoadMultiSprites(const std::string& resourcePath);
    // A sprite added by LoadMultiSprites, else null (reported).
    std::shared_ptr<const engine::Sprite> GetMultiOneSprite(const std::string& spriteName) const;

private:
    std::map<std::string, std::shared_ptr<const engine::Sprite>> multiSprites_;
};

}  // namespace quell
