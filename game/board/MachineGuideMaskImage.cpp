#include "game/board/MachineGuideMaskImage.h"

#include "engine/scene/RectTransform.h"
#include "game/board/MachineGuideMaskHoles.h"

namespace quell {

void MachineGuideMaskImage::SetHoles(const HoleList* list) {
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
    return ownList_ ? &*ownList_ : nullptr;
}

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

}  // namespace quell
