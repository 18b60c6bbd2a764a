#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quell {

// Marks the object under which an extension part is built; only its rectangle is used.
class UIExtend : public engine::Component {
public:
    std::string partName;
    int resourceID = 0;
};

}  // namespace quell
