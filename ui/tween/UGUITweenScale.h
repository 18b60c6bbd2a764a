/*
 * Declares a scale tween whose factor is not clamped, so an overshooting curve passes the end
 * size; with no delay it shows from at Start.
 */
#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Transform.h"
#include "ui/tween/UGUIPropertyTweener.h"

namespace quell {

// Scales an object's transform.
class UGUITweenScale : public UGUIPropertyTweener<UGUITweenScale, glm::vec3, UGUITweenLerp::Free,
                                                  UGUITweenFirstFrame::ShowFrom> {
public:
    // Both ends default to unit scale, so an unset tween holds the object there.
    UGUITweenScale() : UGUIPropertyTweener(glm::vec3(1.0f), glm::vec3(1.0f)) {}

    bool updateTable = false;

    glm::vec3 value();
    void SetValue(glm::vec3 v);

    static UGUITweenScale* Begin(engine::GameObject* go, float duration, glm::vec3 scale);

    using UGUIPropertyTweener::SetCurrentValueToEnd;
    using UGUIPropertyTweener::SetCurrentValueToStart;

private:
    engine::Transform* cachedTransform();

    engine::Ref<engine::Transform> mTrans;
};

}  // namespace quell
