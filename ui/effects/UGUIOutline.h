#pragma once

#include "ui/effects/UGUIShadow.h"

namespace quell {

// Draws tinted copies of its graphic around it: four diagonal ones, four along the axes, or all
// eight.
class UGUIOutline : public UGUIShadow {
public:
    bool diagonal = true;
    bool highQualityOutline = false;

    void ModifyMesh(engine::VertexHelper& vh) override;
};

}  // namespace quell
