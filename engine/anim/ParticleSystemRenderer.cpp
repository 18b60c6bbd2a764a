/*
 * Builds one tinted quad for each live particle, reading the list straight from the ParticleSystem
 * on the same object. OnPopulateMesh notes the version it built from, and MeshIsStale compares
 * that with the system's current one.
 */
#include "engine/anim/ParticleSystemRenderer.h"

#include <glm/mat4x4.hpp>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

ParticleSystem* ParticleSystemRenderer::system() const {
    return GetComponent<ParticleSystem>();
}

bool ParticleSystemRenderer::MeshIsStale() const {
    const ParticleSystem* ps = system();
    if (!ps) return false;
    // World-space particles shift on screen when the object moves, changed or not.
    const bool world = ps->main().simulationSpace == ParticleSystemSimulationSpace::World;
    // builtVersion_ starts with all bits set, so a system still at version 0 counts as stale until
    // its first build.
    return ps->version() != builtVersion_ || (world && ps->particleCount() > 0);
}

void ParticleSystemRenderer::OnPopulateMesh(VertexHelper& vh) {
    const ParticleSystem* ps = system();
    if (!ps) return;
    builtVersion_ = ps->version();
    const bool world = ps->main().simulationSpace == ParticleSystemSimulationSpace::World;
    // Vertices are in the object's local space, so world particles are brought back through the
    // inverse transform.
    const glm::mat4 toLocal = world ? transform().worldToLocalMatrix() : glm::mat4(1.0f);
    const glm::vec4 uv = spriteUV();
    const Color tint = color();
    for (const Particle& p : ps->particles()) {
        const glm::vec3 centre = world ? glm::vec3(toLocal * glm::vec4(p.position, 1.0f)) : p.position;
        // The start size is the full edge: size 2 puts the corners 1 away from the centre on each
        // axis.
        const float half = p.startSize * 0.5f;
        const Color32 c = Color32::From(p.color() * tint);
        const int first = vh.currentVertCount();
        vh.AddVert(centre + glm::vec3(-half, -half, 0), c, {uv.x, uv.y, 0, 0});
        vh.AddVert(centre + glm::vec3(-half, half, 0), c, {uv.x, uv.w, 0, 0});
        vh.AddVert(centre + glm::vec3(half, half, 0), c, {uv.z, uv.w, 0, 0});
        vh.AddVert(centre + glm::vec3(half, -half, 0), c, {uv.z, uv.y, 0, 0});
        // The two triangles share the diagonal and wind the same way.
        vh.AddTriangle(first, first + 1, first + 2);
        vh.AddTriangle(first + 2, first + 3, first);
    }
}

}  // namespace engine
