#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace quell {

// Carries an alpha that a clip animates into the object's graphic, after every frame's updates.
class UGUIAnimatedAlpha : public engine::Component {
public:
    float alpha = 1.0f;

    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Graphic> mWidget;
};

}  // namespace quell
