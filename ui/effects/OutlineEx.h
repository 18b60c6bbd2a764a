#pragma once

#include <vector>

#include "engine/object/Color.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UIVertex.h"

namespace quell {

// Grows every triangle of its graphic by the outline width and hands the outline shader
// ("Custom/UI/OutlineEx") the source texture box (uv1, uv2), the colour (uv3 red and green,
// tangent blue and alpha) and the width (normal z). Runs on every rebuild, enabled or not.
class OutlineEx : public engine::BaseMeshEffect {
public:
    engine::Color OutlineColor = engine::Color::Black();
    float OutlineWidth = 0.0f;

    void Awake() override;
    void ModifyMesh(engine::VertexHelper& vh) override;

    // Works on triangle streams of any length; a remainder of one or two vertices stays as it is.
    void ProcessVertices(std::vector<engine::UIVertex>& verts) const;

private:
    // Shared by every OutlineEx and valid during one ModifyMesh only: rebuilds allocate nothing.
    static std::vector<engine::UIVertex> m_VetexList;
};

}  // namespace quell
