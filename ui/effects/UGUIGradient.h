#pragma once

#include <vector>

#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UIVertex.h"

namespace quell {

// Recolours its graphic's vertices from the bottom colour to the top colour by height.
class UGUIGradient : public engine::BaseMeshEffect {
public:
    engine::Color32 topColor{255, 255, 255, 255};
    engine::Color32 bottomColor{0, 0, 0, 255};

    void ModifyMesh(engine::VertexHelper& vh) override;

    // Replaces each vertex colour of verts[start, end) (not multiplies it). A flat range, with no
    // height to spread over, takes the bottom colour.
    void ApplyGradient(std::vector<engine::UIVertex>& vertexList, int start, int end) const;
};

}  // namespace quell
