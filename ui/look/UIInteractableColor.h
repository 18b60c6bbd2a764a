#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Graphic;
class Selectable;
}  // namespace engine

namespace quell {

// Switches its control's interactable flag and fades the listed graphics to match.
class UIInteractableColor : public engine::Component {
public:
    std::vector<engine::Ref<engine::Graphic>> GraphicArr;
    float EnableColorC = 1.0f;   // alpha while interactable
    float DisableColorC = 0.5f;  // alpha while not

    // The graphics keep their red, green and blue.
    void SetIneractable(bool interactable);

    void Awake() override;

private:
    engine::Ref<engine::Selectable> _selectable;
};

}  // namespace quell
