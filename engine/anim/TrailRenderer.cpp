/*
 * Keeps a queue of timed world positions, oldest at the front, and turns it into a ribbon.
 * LateUpdate drops, lays and bumps the version; OnPopulateMesh builds the strip in the object's
 * current local space.
 */
#include "engine/anim/TrailRenderer.h"

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/app/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

void TrailRenderer::Clear() {
    if (!points_.empty()) ++version_;
    points_.clear();
}

// An index out of range gives the origin.
glm::vec3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points_[static_cast<std::size_t>(index)].position
                                                 : glm::vec3(0.0f);
}

void TrailRenderer::LateUpdate() {
    const double now = Time::time();
    // Taken before the drop, so the frame that loses the last point still counts as a change.
    const bool had = !points_.empty();
    while (!points_.empty() && now - points_.front().laid >= time_) points_.pop_front();
    if (emitting_) {
        const glm::vec3 here = transform().position();
        // Measured from the last laid point, not the last frame, so slow movement adds up.
        if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance_)
            points_.push_back({here, now});
    }
    if (had || !points_.empty()) ++version_;  // ages move on every frame
}

void TrailRenderer::OnPopulateMesh(VertexHelper& vh) {
    builtVersion_ = version_;
    // Also keeps the divisions by time_ and by size - 1 below from dividing by zero.
    if (points_.size() < 2 || time_ <= 0.0f) return;
    const double now = Time::time();
    const glm::mat4 toLocal = transform().worldToLocalMatrix();
    const Color tint = color();
    const glm::vec4 uv = spriteUV();
    std::vector<glm::vec2> local;
    local.reserve(points_.size());
    for (const Point& p : points_) local.push_back(glm::vec2(toLocal * glm::vec4(p.position, 1.0f)));

    glm::vec2 normal{0.0f, 1.0f};
    for (std::size_t i = 0; i < local.size(); ++i) {
        // Runs from the previous point to the next, held at the ends. Where these coincide, the
        // last normal is reused.
        const glm::vec2 along = local[std::min(i + 1, local.size() - 1)] - local[i == 0 ? 0 : i - 1];
        if (glm::length(along) > 1e-6f) normal = glm::normalize(glm::vec2(-along.y, along.x));
        // 0 at the head (newest), 1 where a point is about to be dropped.
        const float f = std::clamp(static_cast<float>((now - points_[i].laid) / time_), 0.0f, 1.0f);
        const float half = (startWidth_ + (endWidth_ - startWidth_) * f) * 0.5f;
        const Color32 c = Color32::From(Color::Lerp(startColor_, endColor_, f) * tint);
        // The sprite runs along the ribbon, tail to head.
        const float u = uv.x + (uv.z - uv.x) * static_cast<float>(i) / static_cast<float>(local.size() - 1);
        vh.AddVert(glm::vec3(local[i] + normal * half, 0.0f), c, {u, uv.w, 0, 0});
        vh.AddVert(glm::vec3(local[i] - normal * half, 0.0f), c, {u, uv.y, 0, 0});
        if (i == 0) continue;
        // Point i owns vertices 2i and 2i + 1, so at i = 3 the quad joins 4 and 5 to 6 and 7.
        const int a = static_cast<int>(2 * (i - 1));
        vh.AddTriangle(a, a + 2, a + 3);
        vh.AddTriangle(a + 3, a + 1, a);
    }
}

}  // namespace engine
