#pragma once

#include <memory>

namespace engine {
class Sprite;
}

namespace quell {

// The picture of an item kind (1 undo, 2 hammer, 3 magnet, 4 diamond, 5 next dice).
class IItemIconProvider {
public:
    virtual ~IItemIconProvider() = default;
    // None for an unknown kind.
    virtual std::shared_ptr<const engine::Sprite> GetItemIcon(int itemId) = 0;
};

}  // namespace quell
