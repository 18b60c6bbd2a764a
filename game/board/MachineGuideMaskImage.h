#pragma once

#include <optional>
#include <vector>

#include "engine/object/Ref.h"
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

private:
    std::optional<HoleList> ownList_;
    engine::Ref<MachineGuideMaskHoles> sharedHoles_;
};

}  // namespace quell
