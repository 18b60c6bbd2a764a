#pragma once

#include "engine/scene/Component.h"

namespace quell {

// Shows its object while a toggle is on, or, with defaultVisable off, while it is off.
class UIToggleVisable : public engine::Component {
public:
    bool defaultVisable = true;

    void OnChange(bool value);
};

}  // namespace quell
