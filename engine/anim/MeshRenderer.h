#pragma once

#include <glm/vec2.hpp>

#include "engine/anim/Renderer.h"

namespace engine {

// A flat mesh in an effect: a quad of `size` centred on its object, showing its sprite (or a
// plain colour) tinted by the graphic colour.
class MeshRenderer : public Renderer {
public:
    glm::vec2 size() const { return size_; }
    void SetSize(glm::vec2 size);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    glm::vec2 size_{100.0f, 100.0f};
};

}  // namespace engine
