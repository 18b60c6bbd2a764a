#pragma once

#include <cstdint>

#include "engine/anim/Renderer.h"

namespace engine {

class ParticleSystem;

// Draws the particles of the ParticleSystem on its object as square sprite quads (plain colour
// without a sprite) of their start size, tinted by the graphic colour.
class ParticleSystemRenderer : public Renderer {
protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool MeshIsStale() const override;

private:
    ParticleSystem* system() const;

    std::uint64_t builtVersion_ = ~std::uint64_t{0};
};

}  // namespace engine
