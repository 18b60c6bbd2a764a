#pragma once

#include <memory>
#include <string>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace quell {

class SpriteAtlas;

// Shows a sprite picked by atlas and sprite name (a slot's skin): SetAtlas, then SetSprite.
class UIAtlasImage : public engine::Component {
public:
    std::shared_ptr<const SpriteAtlas> atlas;
    // The picture; the image on the same object when none is set.
    engine::Ref<engine::Image> target;

    // The atlas of that name from the atlas service; none when it does not exist.
    void SetAtlas(const std::string& atlasName);
    // Shows the sprite of the current atlas; without an atlas or a picture nothing changes.
    void SetSprite(const std::string& spriteName);

    // The atlas by name, as templates set it.
    std::string atlasName() const;

    void Awake() override;
};

}  // namespace quell
