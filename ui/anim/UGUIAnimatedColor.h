#pragma once

#include "engine/object/Color.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace quell {

// Carries a colour that a clip animates into the object's graphic, after every frame's updates.
class UGUIAnimatedColor : public engine::Component {
public:
    engine::Color color = engine::Color::White();

    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Graphic> mWidget;
};

}  // namespace quell
