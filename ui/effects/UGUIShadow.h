#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/object/Color.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UIVertex.h"

namespace quell {

// Draws one offset, tinted copy of its graphic behind it.
class UGUIShadow : public engine::BaseMeshEffect {
public:
    static constexpr float kMaxEffectDistance = 600.0f;

    engine::Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance{1.0f, -1.0f};
    bool useGraphicAlpha = true;

    engine::Color EffectColor() const { return effectColor; }
    void SetEffectColor(engine::Color value);
    glm::vec2 EffectDistance() const { return effectDistance; }
    // Kept within +-kMaxEffectDistance per axis; a value equal to the current one changes nothing.
    void SetEffectDistance(glm::vec2 value);
    bool UseGraphicAlpha() const { return useGraphicAlpha; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(engine::VertexHelper& vh) override;

    // Turns verts[start, end) into the shadow and appends copies of the source vertices, so the
    // shadow is drawn first.
    void ApplyShadowZeroAlloc(std::vector<engine::UIVertex>& verts, engine::Color32 color, int start, int end,
                              float x, float y) const;
    void ApplyShadow(std::vector<engine::UIVertex>& verts, engine::Color32 color, int start, int end, float x,
                     float y) const;
};

}  // namespace quell
