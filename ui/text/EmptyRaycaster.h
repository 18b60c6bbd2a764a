#pragma once

#include "engine/ui/Graphic.h"

namespace quell {

// An invisible graphic that still catches touches: its mesh is always empty.
class EmptyRaycaster : public engine::Graphic {
protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};

}  // namespace quell
