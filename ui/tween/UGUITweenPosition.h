#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "ui/tween/UGUIPropertyTweener.h"

namespace quell {

// Moves an object: a UI rectangle's anchored position, else a transform's local (or world)
// position.
class UGUITweenPosition : public UGUIPropertyTweener<UGUITweenPosition, glm::vec3, UGUITweenLerp::Free,
                                                     UGUITweenFirstFrame::ShowFrom> {
public:
    UGUITweenPosition() : UGUIPropertyTweener(glm::vec3(0.0f), glm::vec3(0.0f)) {}

    bool worldSpace = false;  // for a plain transform only

    glm::vec3 value();
    void SetValue(glm::vec3 v);

    static UGUITweenPosition* Begin(engine::GameObject* go, float duration, glm::vec3 pos);
    static UGUITweenPosition* Begin(engine::GameObject* go, float duration, glm::vec3 pos, bool worldSpace);

    using UGUIPropertyTweener::SetCurrentValueToEnd;
    using UGUIPropertyTweener::SetCurrentValueToStart;

private:
    void Cache();

    bool mCached = false;
    engine::Ref<engine::RectTransform> mRectTrans;
    engine::Ref<engine::Transform> mTrans;
};

}  // namespace quell
