#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace quell {

enum class PanelType : std::int32_t { TITLE = 0, MAIN = 1, BOTTOM = 2 };

// Moves a title bar down, or a bottom bar up over the navigation bar, on notched screens; once,
// on its first frame.
class PanelAdapterBase : public engine::Component {
public:
    PanelType panelType = PanelType::MAIN;
    int titleMoveDownHeight = 0;
    int bottomMoveUpHeight = 0;

    void Start() override;
    virtual void RunScreenAdaptation();
};

}  // namespace quell
