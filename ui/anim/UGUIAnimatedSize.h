#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace quell {

// Carries a size that a clip animates into the object's UI rectangle in whole units, after every
// frame's updates.
class UGUIAnimatedSize : public engine::Component {
public:
    float width = 1.0f;
    float height = 1.0f;

    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::RectTransform> mWidget;
};

}  // namespace quell
