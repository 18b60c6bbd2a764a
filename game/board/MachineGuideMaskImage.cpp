/*
 * Draws a tinted picture with rectangular gaps and lets touches through at the holes. The holes
 * come either from an own copied list or from a MachineGuideMaskHoles grid, and setting one source
 * drops the other. Touch tests read the current list directly, while drawing uses LocalHoles.
 * OnPopulateMesh records the rectangles it drew in builtHoles_, and MeshIsStale compares them with
 * the present ones to tell when the mesh must be rebuilt.
 */
#include "game/board/MachineGuideMaskImage.h"

#include <algorithm>
#include <limits>

#include "engine/scene/RectTransform.h"
#include "game/board/MachineGuideMaskHoles.h"

namespace quell {

void MachineGuideMaskImage::SetHoles(const HoleList* list) {
    // Cleared first, because a grid takes precedence over the own list.
    sharedHoles_ = {};
    if (list)
        ownList_ = *list;
    else
        ownList_.reset();
}

void MachineGuideMaskImage::SetHoles(MachineGuideMaskHoles* holes) {
    ownList_.reset();
    sharedHoles_ = engine::Ref<MachineGuideMaskHoles>(holes);
}

const MachineGuideMaskImage::HoleList* MachineGuideMaskImage::holeRectTransList() const {
    if (MachineGuideMaskHoles* holes = sharedHoles_.get()) return &holes->holeRectTransList;
    // If the grid has gone, this gives null, as setting it had reset the own list.
    return ownList_ ? &*ownList_ : nullptr;
}

// True means that the picture takes the touch, false that it falls through to what lies below.
bool MachineGuideMaskImage::IsRaycastLocationValid(glm::vec2 screenPoint,
                                                   const engine::Camera* camera) const {
    const HoleList* holes = holeRectTransList();
    if (!holes) return true;
    for (const engine::Ref<engine::RectTransform>& ref : *holes)
        if (const engine::RectTransform* hole = ref.get();
            hole && hole->ContainsScreenPoint(screenPoint, camera))
            return false;
    return true;
}

// Converts each active hole's corners to local space and takes their bounding box, so a rotated
// hole becomes its upright box.
std::vector<engine::Rect> MachineGuideMaskImage::LocalHoles() const {
    std::vector<engine::Rect> out;
    const HoleList* holes = holeRectTransList();
    const engine::RectTransform* self = gameObject().rectTransform();
    if (!holes || !self) return out;
    const engine::Rect area = currentRect();
    for (const engine::Ref<engine::RectTransform>& ref : *holes) {
        const engine::RectTransform* hole = ref.get();
        if (!hole || !hole->gameObject().activeInHierarchy()) continue;
        glm::vec2 lo(std::numeric_limits<float>::max());
        glm::vec2 hi(std::numeric_limits<float>::lowest());
        for (const glm::vec3& corner : hole->GetWorldCorners()) {
            const glm::vec3 local = self->InverseTransformPoint(corner);
            lo = glm::min(lo, glm::vec2(local));
            hi = glm::max(hi, glm::vec2(local));
        }
        lo = glm::max(lo, area.min());
        hi = glm::min(hi, area.max());
        // Clipping can turn a hole inside out. With an area from -100 to 100, a hole from 80 to
        // 130 is cut to 80 to 100, while one from 120 to 150 ends as 120 to 100 and is dropped.
        if (hi.x > lo.x && hi.y > lo.y) out.push_back(engine::Rect::MinMax(lo, hi));
    }
    return out;
}

// The comparison is exact and by position, so any movement, or the same holes in another order,
// counts as stale.
bool MachineGuideMaskImage::MeshIsStale() const {
    const std::vector<engine::Rect> now = LocalHoles();
    if (now.size() != builtHoles_.size()) return true;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i].min() != builtHoles_[i].min() || now[i].max() != builtHoles_[i].max()) return true;
    return false;
}

void MachineGuideMaskImage::OnPopulateMesh(engine::VertexHelper& vh) {
    // Stored even when empty, so that MeshIsStale has the drawn state to compare with.
    builtHoles_ = LocalHoles();
    const engine::Rect area = currentRect();
    if (builtHoles_.empty()) {
        engine::Image::OnPopulateMesh(vh);
        return;
    }
    // Cut the rect along every hole edge and tint the cells no hole covers, merged along rows.
    std::vector<float> xs{area.xMin(), area.xMax()};
    std::vector<float> ys{area.yMin(), area.yMax()};
    for (const engine::Rect& hole : builtHoles_) {
        xs.push_back(hole.xMin());
        xs.push_back(hole.xMax());
        ys.push_back(hole.yMin());
        ys.push_back(hole.yMax());
    }
    // unique removes only neighbouring equals, hence the sort. Shared edges would otherwise give
    // strips of no width.
    for (std::vector<float>* edges : {&xs, &ys}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    const engine::Color32 c = engine::Color32::From(color());
    const glm::vec2 size = area.size();
    // Coordinates span the whole rect, so the picture runs on unbroken across the pieces. The size
    // checks avoid dividing by zero.
    auto uv = [&area, size](float x, float y) {
        return glm::vec4(size.x > 0 ? (x - area.xMin()) / size.x : 0.0f,
                         size.y > 0 ? (y - area.yMin()) / size.y : 0.0f, 0.0f, 0.0f);
    };
    auto quad = [&](float x0, float y0, float x1, float y1) {
        vh.AddUIVertexQuad({engine::UIVertex::Simple({x0, y0, 0}, c, uv(x0, y0)),
                            engine::UIVertex::Simple({x0, y1, 0}, c, uv(x0, y1)),
                            engine::UIVertex::Simple({x1, y1, 0}, c, uv(x1, y1)),
                            engine::UIVertex::Simple({x1, y0, 0}, c, uv(x1, y0))});
    };
    // Example: an area of 0 to 100 both ways with a hole at x 40 to 60, y 20 to 50 gives three
    // bands. The first and last are one quad each, the middle one is 0 to 40 and 60 to 100, so
    // four quads in all.
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        const float y0 = ys[j];
        const float y1 = ys[j + 1];
        const float cy = (y0 + y1) * 0.5f;
        // A flag beside the start rather than an optional: g++ -O3 takes the optional's value
        // for uninitialised here.
        float runStart = 0.0f;
        bool inRun = false;
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            const float cx = (xs[i] + xs[i + 1]) * 0.5f;
            // Every hole edge is a cut, so a cell lies wholly inside or outside a hole and testing
            // its centre is enough.
            const bool inHole =
                std::any_of(builtHoles_.begin(), builtHoles_.end(), [cx, cy](const engine::Rect& h) {
                    return cx > h.xMin() && cx < h.xMax() && cy > h.yMin() && cy < h.yMax();
                });
            if (!inHole && !inRun) {
                runStart = xs[i];
                inRun = true;
            }
            if (inHole && inRun) {
                quad(runStart, y0, xs[i], y1);
                inRun = false;
            }
        }
        // Closes a run that reaches the right edge, where no hole ends it.
        if (inRun) quad(runStart, y0, xs.back(), y1);
    }
}

}  // namespace quell
