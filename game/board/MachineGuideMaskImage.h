#pragma once

#include <optional>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Rect.h"
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/Image.h"

namespace engine {
class RectTransform;
}

namespace quell {

class MachineGuideMaskHoles;

// The guide's dark picture: it takes every touch except those inside one of its holes. Without a
// list it takes every touch; an empty list blocks everything too.
class MachineGuideMaskImage : public engine::Image, public engine::ICanvasRaycastFilter {
public:
    using HoleList = std::vector<engine::Ref<engine::RectTransform>>;

    // A copy of the given holes; null drops the list.
    void SetHoles(const HoleList* list);
    // Follows the hole grid's current list from now on.
    void SetHoles(MachineGuideMaskHoles* holes);
    // The list in force, or null.
    const HoleList* holeRectTransList() const;

    bool IsRaycastLocationValid(glm::vec2 screenPoint, const engine::Camera* camera) const override;

    // The holes as rectangles of this picture's own rect space, clipped to it.
    std::vector<engine::Rect> LocalHoles() const;

protected:
    // The tint everywhere but over the holes, so what lies in a hole is seen at full brightness.
    void OnPopulateMesh(engine::VertexHelper& vh) override;
    bool MeshIsStale() const override;

private:
    std::vector<engine::Rect> builtHoles_;
    std::optional<HoleList> ownList_;
    engine::Ref<MachineGuideMaskHoles> sharedHoles_;
};

}  // namespace quell
