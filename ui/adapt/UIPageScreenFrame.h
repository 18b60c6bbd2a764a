#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace quell {

// The bars around the page area for screens of another shape; nothing shows them yet.
class UIPageScreenFrame : public engine::Component {
public:
    engine::Ref<engine::GameObject> UpDownGm;
    engine::Ref<engine::GameObject> LeftRight;
};

}  // namespace quell
