#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace quell {

// A skinnable frame picture of the board page: shows the sprite of its name from the atlas
// "MachineSkin<index>".
class MachineSkin : public engine::Component {
public:
    static constexpr const char* kAtlasPrefix = "MachineSkin";

    engine::Ref<engine::Image> img;
    // Taken from the picture's current sprite when the template leaves it empty.
    std::string spriteName;
    int index = 1;

    void Init();
    void ChangeSkin(int index);
    void OnMachineSkinChanged(int index) { ChangeSkin(index); }
};

}  // namespace quell
